/*
 * Switches the chest between its open and closed looks, with sound and blinking, and answers a
 * touch with a hint.
 */
#include "battle/flow/window/EndPoint.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(EndPoint);

void EndPoint::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_JewelBox, m_BlinkEffect, m_AppearEffect);
    BIND_ACTIONS(layout, OnTouchBox);
}

void EndPoint::Open() {
    AudioPlayer::Instance().OpenCage();
    m_JewelBox->SetSprite("JewelBox_Open");
    m_BlinkEffect->SetActive(true);
}

// Leaves the appear effect as it is.
void EndPoint::Close() {
    m_JewelBox->SetSprite("JewelBox_Close");
    m_BlinkEffect->SetActive(false);
}

void EndPoint::ShowAppearEffect() {
    m_AppearEffect->SetActive(true);
}

// Touching the chest does not open it; that takes a call of Open.
void EndPoint::OnTouchBox() {
    MainScene::Instance().ShowSimpleMessage(GetString("MSG_TOUCH_OPEN_BUTTON"));
}
