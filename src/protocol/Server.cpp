/*
 * Holds the single Server and the last step shared by its senders, which completes the address and
 * login time and hands the form to InternetData.
 */
#include "protocol/Server.h"

#include "data/SessionData.h"
#include "data/Settings.h"
#include "protocol/InternetData.h"

Server& Server::GetInstance() {
    static Server server;
    return server;
}

Server::Server() : m_strServerPath(Settings::Instance().m_strServerPath) {}

void Server::Post(const RequestType& type, PostData form, OnLoadComplete onComplete) const {
    // The contains() test matters: assigning through [] would add the field to forms that do not
    // list it, such as config's.
    if (type.m_bFreshLoginTime && form.contains("m_nLoginTime")) {
        const Shared<CMemberData>& member = SessionData::Instance().MEMBER_DATA;
        form["m_nLoginTime"] = member ? member->server_time : Text();
    }
    // Both the address and the path bring a slash; servers expect the two.
    std::string url = fmt::format("{}{}{}", m_strServerPath, type.m_strPath, type.m_strTag);
    InternetData::Instance().POST(std::move(url), std::move(form), std::move(onComplete), type.m_bSimple);
}
