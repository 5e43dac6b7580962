/*
 * Keeps the table of request types and the handlers that answer them, filled as each Handler is
 * constructed.
 */
#include "server/frame/Handler.h"

#include <map>
#include <stdexcept>

namespace server {
namespace {

std::map<std::string_view, const Handler*>& Handlers() {
    // A local static is made on first use, so the table is ready whichever file's handlers are
    // constructed first.
    static std::map<std::string_view, const Handler*> handlers;
    return handlers;
}

}  // namespace

const Handler* Handler::Find(std::string_view type) {
    return Lookup(Handlers(), type);
}

void Handler::Register(std::string_view type) const {
    if (!Handlers().emplace(type, this).second) throw std::logic_error(fmt::format("two handlers answer {}", type));
}

}  // namespace server
