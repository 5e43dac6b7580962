/*
 * Answers OneStore payments and commands with JSON in the shape `ExternalInterface` takes from the
 * adapter. A payment waits for the player's choice on the shared store sheet, while a command is
 * acknowledged by its method name alone.
 */
#include "host/HostOneStore.h"

#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "host/HostStore.h"
#include "host/UniqueHex.h"
#include "startup/bridge/ExternalInterface.h"

namespace {

struct Product {
    JSON_FIELDS(Text, id);
};

struct Outcome {
    JSON_TEXTS("0000", code);
    JSON_FIELDS(Text, message, txid, receipt);
    JSON_FIELDS(std::vector<Product>, product);
};

struct Response {
    JSON_FIELDS(Text, method, identifier);
    JSON_FIELDS(Outcome, result);
};

}  // namespace

void HostOneStore::RequestPayment(const Payment& payment) {
    HostStore::AskToBuy(payment.m_strProductID, [payment](bool bought) {
        Response response{.method = "purchase_product", .identifier = UniqueHex()};
        if (bought) {
            response.result.txid = payment.m_strTransactionID;
            response.result.receipt = UniqueHex();
            response.result.product.push_back({.id = payment.m_strProductID});
        } else {
            // A purchase leaves the code at its preset value, so a refusal has to overwrite it.
            response.result.code = StartIAPResult::kCancelledAtOneStore;
        }
        ExternalInterface::Instance().PaymentResponse(Json::Write(response));
    });
}

void HostOneStore::Request(const Command& command) {
    // The JSON is built before posting, so the lambda keeps no reference to `command`.
    Scene::Instance().Post([json = Json::Write(Response{.method = command.m_strMethod})] {
        ExternalInterface::Instance().CommandResponse(json);
    });
}
