// The bundle that a client fetches when the configuration names a newer table version than its own.

#include "data/tables/TextAssetContainer.h"
#include "server/site/Page.h"

namespace server {
namespace {

WebResponse SendTables(World& world, const Form&) {
    const std::string& replacement = world.Config().m_strTableBundle;
    return WebResponse::OfJson(replacement.empty() ? world.Assets().ToBundle() : replacement);
}

const Page kAndroidTables("/assetbundle/Android/textasset", "", &SendTables);
const Page kIosTables("/assetbundle/IOS/textasset", "", &SendTables);

}  // namespace
}  // namespace server
