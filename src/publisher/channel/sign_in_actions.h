#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

// Installs the channel's six start and sign-in actions. They log, keep ChannelSDKCallback::IsLogin up to date and
// then tell the given actions. All of them end with the owner.
void InstallSignInActions(Component& owner, Callback<bool> onLoginResult = {}, Callback<> onLoginOut = {});

}  // namespace zentrix
