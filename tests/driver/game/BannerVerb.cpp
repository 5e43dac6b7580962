// `banner tall|huge|corrupt|absent` puts an event with such a picture at the head of the slideshow, and
// `banner-to PLACE ["link"]` opens one whose action leads there; a link that starts with a slash is a page of our site.

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/draw/Image.h"
#include "screens/progress/events/EventWindow.h"
#include "server/site/Page.h"
#include "shell/MainScene.h"
#include "tests/driver/game/GameStage.h"

namespace {

server::WebResponse SendOddBanner(server::World&, const server::Form& query) {
    const std::string kind = query.Get("file").Str();
    if (kind == "tall") return {.m_strBody = Image(4, Image::kMaxPngSide).ToPng()};
    if (kind == "huge") return {.m_strBody = Image(Image::kMaxPngSide + 1, 4).ToPng()};
    if (kind == "corrupt") return {.m_strBody = Image(64, 64).ToPng().substr(0, 50)};
    return server::WebResponse::NotFound();
}

void ListOddBanner(Journey& journey, Step& step) {
    TestServer& server = journey.GetStage<GameStage>().GetServer();
    const std::string address = server.Url() + "odd-banners/" + step.Name();
    server.StartEvent("COMMUNITY", 100);
    server.Configure([&](server::Configuration& config) {
        CEventData& event = *config.m_Events.front();
        event.ev_image_en = event.ev_image_ko = address;
        event.ev_labels = "these labels are not a list of records";
        event.ev_place = "MAIL";
        event.ev_popup = "Y";
    });
}

void OpenBannerTo(Journey&, Step& step) {
    CEventData& event = *SessionData::Instance().MAIL_INFO->EVENT_LIST.front();
    event.ev_place = step.Name();
    if (!step.AtEnd()) {
        const std::string link = step.Name();
        event.ev_url_en = event.ev_url_ko = link.starts_with('/') ? Settings::Instance().WebPage(link) : link;
    }
    MainScene::Instance().m_EventWindow->ShowEventWindow(0, false, {});
}

const server::Page kOddBanner("/odd-banners/*", "", &SendOddBanner);
const Verb kBanner("banner", ListOddBanner, Verb::When::BeforeStart);
const Verb kBannerTo("banner-to", OpenBannerTo);

}  // namespace
