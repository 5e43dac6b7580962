/*
 * Loads a PNG from the cache folder or the web and fades it in on a sprite. LoadImage shows the
 * default picture and starts a routine that sends the request; OnResponse decodes the answer,
 * stores a downloaded copy, fits the sprite and starts Reveal. All loaders share m_hLoading, which
 * makes those started by ShowImage wait their turn, while LoadImage starts at once. Each load has
 * a number, and answers with an old number are dropped.
 */
#include "shell/widgets/ImageLoader.h"

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/draw/Pictures.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Files.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ImageLoader);

namespace {

constexpr size_t kLargestDownload = 8 << 20;
constexpr float kStepSeconds = 0.02f;
constexpr int kFadeSteps = 30;
constexpr int kDone = 100;

}  // namespace

void ImageLoader::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_bFadeEffect);
    BIND_OPTIONAL(layout, m_UITexture, m_LoadingMessage);
    if (!m_UITexture) m_UITexture = GetNode().GetComponentInChildren<Sprite>();
    // The picture that the layout gives the sprite serves as the default until a load succeeds.
    m_hDefaultTexture = m_UITexture->GetPicture();
}

std::string ImageLoader::GetHashedImagePath(const std::string& url) {
    // The hash turns an address of any length, slashes included, into 32 hex digits that can serve
    // as a file name.
    return Md5Hex(url);
}

std::string ImageLoader::GetCacheFilePath() const {
    return Files::CacheFolder() + "/." + GetHashedImagePath(m_strImagePath) + ".png";
}

void ImageLoader::SetImagePath(const std::string& url, const std::string& highQualityUrl) {
    // The cache path follows m_strImagePath, so a late answer for the old address would be saved
    // under the new one's name.
    Abandon();
    m_strImagePath = url;
    m_strHighQualityImagePath = highQualityUrl;
}

void ImageLoader::ReLoadImage(const std::string& url, const std::string& highQualityUrl) {
    SetImagePath(url, highQualityUrl);
    LoadImage();
}

void ImageLoader::ShowImage() {
    m_bRefresh = true;
    m_UITexture->SetEnabled(false);
    SetActive(true);
}

void ImageLoader::Update() {
    // The request stays pending while another loader is busy and is tried again on the next
    // update.
    if (!m_bRefresh || m_hLoading) return;
    m_bRefresh = false;
    LoadImage();
}

void ImageLoader::OnDisable() {
    Abandon();
}

void ImageLoader::LoadImage() {
    // The flag stays set after a success, so calling again does nothing until a new address is
    // set, the loader is disabled or a second address moves up.
    if (m_bLoad) return;
    DOWNLOAD_PROGRESS = 0;
    ShowDefault();
    if (m_strImagePath.empty() || !IsActiveInScene()) return;
    m_bLoad = true;
    m_hLoading = this;
    RestartRoutine(&ImageLoader::LoadImage_Routine);
}

void ImageLoader::ShowDefault() {
    m_UITexture->SetPicture(m_hDefaultTexture);
    m_UITexture->SetAlpha(1);
    m_UITexture->SetEnabled(true);
}

void ImageLoader::Abandon() {
    StopAllRoutines();
    // Requests already sent still hold the old number, so their callbacks no longer match.
    ++m_nReLoadCount;
    m_bLoad = false;
    EndDownload();
}

void ImageLoader::EndDownload() {
    // Another loader may have taken the slot since, and its claim must stay.
    if (m_hLoading.Get() == this) m_hLoading = nullptr;
    if (m_LoadingMessage) m_LoadingMessage->SetActive(false);
}

Routine ImageLoader::LoadImage_Routine() {
    co_await Seconds(kStepSeconds);
    if (m_LoadingMessage) m_LoadingMessage->SetActive(true);
    m_bLocalMode = Files::Exists(GetCacheFilePath());

    const int load = ++m_nReLoadCount;
    const auto onProgress = WhileAlive([this, load](float share) {
        if (load == m_nReLoadCount) DOWNLOAD_PROGRESS = ToInt32(share * kDone);
    });
    const auto onResponse = WhileAlive([this, load](const HttpResponse& response) {
        if (load == m_nReLoadCount) OnResponse(response);
    });
    const std::string url = m_bLocalMode ? "file:///" + GetCacheFilePath() : m_strImagePath;
    HttpClient::Instance().Send({.m_strUrl = url, .m_nMaxBytes = kLargestDownload, .m_OnProgress = onProgress},
                                onResponse);
}

void ImageLoader::OnResponse(const HttpResponse& response) {
    DOWNLOAD_PROGRESS = kDone;
    // Frees the slot before decoding, so that a bad answer does not hold up the loaders that wait.
    EndDownload();
    const PicturePtr picture = response.Succeeded() ? Pictures::FromPng(response.m_strBody) : nullptr;
    if (!picture) {
        Log::Error("Cannot load the picture {}: {}", m_strImagePath,
                   response.Succeeded() ? "not a usable PNG" : response.m_strError);
        // Lets LoadImage try again; the default picture stays on the sprite.
        m_bLoad = false;
        // A damaged copy must not stand in the way of the next attempt.
        if (m_bLocalMode) Files::Remove(GetCacheFilePath());
        return;
    }

    if (!m_bLocalMode) SaveDownloaedImage(response.m_strBody);
    // The sprite keeps its width and the height follows the picture: 400 by 300 on a sprite 200
    // wide becomes 200 by 150.
    const float width = m_UITexture->Width() > 0 ? m_UITexture->Width() : picture->Size().x;
    const Vec2 size(width, picture->Size().y / picture->Size().x * width);
    m_UITexture->SetPicture(picture);
    m_UITexture->SetColor(Color::White);
    m_UITexture->SetSize(size);
    Layouts::Resize(m_UITexture->GetNode(), size);
    StartRoutine(&ImageLoader::Reveal);
}

void ImageLoader::SaveDownloaedImage(const std::string& png) const {
    if (!Files::Write(GetCacheFilePath(), png)) Log::Info("Cannot write {}", GetCacheFilePath());
}

Routine ImageLoader::Reveal() {
    for (int step = 0; m_bFadeEffect && step <= kFadeSteps; ++step) {
        m_UITexture->SetAlpha(static_cast<float>(step) / kFadeSteps);
        co_await Seconds(kStepSeconds);
    }
    // After a download the second address moves into first place. Nothing is requested here, but
    // with m_bLoad cleared the completion handler can already call LoadImage for it.
    if (!m_bLocalMode && !m_strHighQualityImagePath.empty()) {
        m_strImagePath = std::exchange(m_strHighQualityImagePath, {});
        m_bLoad = false;
    }
    Invoke(m_hLoadImageComplete);
}
