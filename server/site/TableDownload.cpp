/*
 * Sends the bundle of game tables, the same one for both platforms' addresses. A replacement goes
 * first if one is set; otherwise the built-in bundle is made at the first need and kept. One lock
 * guards both.
 */
#include "server/site/TableDownload.h"

#include "data/tables/TextAssetContainer.h"
#include "server/frame/Content.h"

namespace server {

bool TableDownload::IsAskedFor(const WebRequest& request) {
    return request.m_strPath == "/assetbundle/Android/textasset" || request.m_strPath == "/assetbundle/IOS/textasset";
}

void TableDownload::Replace(const std::string& bundle) {
    const std::lock_guard lock(m_Lock);
    // An empty bundle brings back the built-in one, and an equal one keeps the present copy.
    if (bundle.empty())
        m_hReplacement.reset();
    else if (!m_hReplacement || *m_hReplacement != bundle)
        m_hReplacement = std::make_shared<const std::string>(bundle);
}

WebResponse TableDownload::Send() {
    WebResponse response = WebResponse::OfJson("");
    const std::lock_guard lock(m_Lock);
    // The server's content never changes while it runs.
    if (!m_hReplacement && !m_hBuiltIn) m_hBuiltIn = std::make_shared<const std::string>(m_Content.Assets().ToBundle());
    response.m_hSharedBody = m_hReplacement ? m_hReplacement : m_hBuiltIn;
    return response;
}

}  // namespace server
