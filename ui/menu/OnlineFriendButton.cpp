/*
 * Keeps the invite button's click hooked only from OnEnabled to OnDisabled, and holds the friend's
 * id, which each call of Set replaces.
 */
#include "ui/menu/OnlineFriendButton.h"

#include "engine/ui/Button.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

void OnlineFriendButton::OnEnabled() { _controls.Click(inviteButton, {this, &OnlineFriendButton::Invite}); }

void OnlineFriendButton::OnDisabled() { _controls.RemoveAll(); }

void OnlineFriendButton::Set(const std::string& friendPlayFabId) { playFabId = friendPlayFabId; }

ENGINE_COPYABLE_DEFINE(OnlineFriendButton, engine::Component, inviteButton);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
