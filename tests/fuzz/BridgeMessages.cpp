// Hands the bridge what a native host might send back, and the desktop host what the game might send it: JSON
// messages for sign-in, purchases, OneStore, notifications and commands, with the input's first byte choosing the road.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/bridge/ReadMessage.h"
#include "tests/fuzz/FuzzGame.h"

namespace {

void Listen(ExternalInterface& bridge) {
    // The handlers that start-up and the store keep on the bridge, as far as they read the answer.
    bridge.SetSkuDetailsDelegate([](const SkuDetailsResult& product) {
        SessionData::Instance().UpdateSkuDetails(product.m_strSKU, product.m_strPrice);
    });
    bridge.SetIAPEvent([](const StartIAPResult& result) {
        if (result.m_strErrorCode.IsEmpty()) std::ignore = ReadMessage<BillingInfo>(result.m_strBillingInfo);
    });
    bridge.Init(InitInterface(), [](const InitResult&) {});
    bridge.Login(LoginInterface(), [](const LoginResult&) {});
    bridge.SimpleCommand({}, [](const SimpleCommandResult&) {});
    bridge.AsyncNotify(AsyncNotifyInterface(), [](const AsyncNotifyResult&) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scene& scene = []() -> Scene& {
        Scene& made = StartGameForFuzzing();
        Listen(ExternalInterface::Instance());
        return made;
    }();

    FuzzInput input(data, size);
    const uint8_t road = input.Choice();
    const std::string json(input.Rest());
    ExternalInterface& bridge = ExternalInterface::Instance();
    // Both sides read messages inside the frame loop, which shields every callback.
    Shielded([&] {
        switch (road % 6) {
            case 0: return bridge.OnExternalInterface(json);
            case 1: return bridge.PaymentResponse(json);
            case 2: return bridge.PaymentError(json);
            case 3: return bridge.CommandResponse(json);
            case 4: return bridge.ReceiptVerificationResponse(json);
            default: return DesktopHost::Instance().OnExternalInterface(json);
        }
    });
    // Answers and sheets come a frame later.
    scene.Tick(1.0f / 60);
    return 0;
}
