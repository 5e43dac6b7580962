/*
 * Holds the last registered factory in a function-local static, made on first use; without one,
 * Make builds a plain Stage.
 */
#include "tests/driver/Stage.h"

namespace {

Stage::Factory& Registered() {
    static Stage::Factory factory;
    return factory;
}

}  // namespace

bool Stage::Register(Factory factory) {
    Registered() = std::move(factory);
    return true;
}

std::unique_ptr<Stage> Stage::Make(Journey& journey) {
    return Registered() ? Registered()(journey) : std::make_unique<Stage>();
}
