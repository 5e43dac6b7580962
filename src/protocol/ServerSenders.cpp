// The slowest file to compile, so it stays clear of headers that change often, such as the session store's.

#include "protocol/Server.h"
#include "protocol/requests/RequestList.h"
#include "protocol/wire/Definitions.h"

#define DEFINE_SENDER(Name, Request)                                     \
    template struct RequestRecord<Request, Request::Payload>;            \
    template struct Reply<Request::Payload>;                             \
    void Server::Name(Request& hPostData, OnLoadComplete onComplete) {   \
        hPostData.MakeHash();                                            \
        Post(Request::kType, hPostData.ToForm(), std::move(onComplete)); \
    }

FOR_EACH_REQUEST(DEFINE_SENDER)
