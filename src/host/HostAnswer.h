#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "startup/bridge/ExternalInterface.h"

/// Sends one answer over the bridge in the next frame, as a phone would; it is a success unless it has an error code.
template <class Result>
void PostAnswer(Result answer) {
    answer.RESULT = answer.m_strErrorCode.IsEmpty() ? "SUCCESS" : "FAIL";
    Scene::Instance().Post([json = Json::Write(answer)] { ExternalInterface::Instance().OnExternalInterface(json); });
}
