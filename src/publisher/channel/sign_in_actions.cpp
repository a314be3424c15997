/*
 * Fills the start and sign-in slots of ChannelSDKInterface. The two start-up actions log and do
 * nothing else; the others log, then adjust IsLogin where the event changes it, then call what the
 * caller gave.
 */
#include "publisher/channel/sign_in_actions.h"

#include "engine/core/log.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/channel/channel_sdk_interface.h"

namespace zentrix {

// Takes over all six slots, so the last owner to call it gets the answers. FirstIn passes neither
// callback, so an empty Callback has to accept a call.
void InstallSignInActions(Component& owner, Callback<bool> onLoginResult, Callback<> onLoginOut) {
    ChannelSDKInterface& channel = ChannelSDKInterface::Instance();
    channel.OnInitSDKSuccessful = {owner, [] {
                                       Log::Info("初始化成功，登录游戏");
                                       Log::Info("SDK Initialization succeeded. Login to the game");
                                   }};
    channel.OnInitSDKFail = {owner, [] {
                                 Log::Error("SDK初始化失败！");
                                 Log::Error("SDK initialization failed!");
                             }};
    // The callback is captured by value since the action outlives this call and its parameters.
    channel.OnLoginSuccess = {owner, [onLoginResult] {
                                  Log::Info("登录成功,进入游戏...");
                                  Log::Info("Login successful, enter the game...");
                                  // Set before the callback, which may already look at the flag.
                                  ChannelSDKCallback::InitCallback().IsLogin = true;
                                  onLoginResult(true);
                              }};
    channel.OnLoginFail = {owner, [onLoginResult] {
                               Log::Error("登录失败！");
                               Log::Error("Login failed!");
                               // A failure leaves IsLogin as it was.
                               onLoginResult(false);
                           }};
    channel.OnSwitchAccount = {owner, [onLoginResult] {
                                   Log::Error("切换账号成功！");
                                   Log::Error("Account switching succeeded");
                                   // Cleared first, so that a Login made from the callback is not
                                   // turned away as already signed in. The result is still
                                   // reported as true.
                                   ChannelSDKCallback::InitCallback().IsLogin = false;
                                   onLoginResult(true);
                               }};
    channel.OnLoginOut = {owner, [onLoginOut] {
                              Log::Error("登出账号成功！");
                              Log::Error("Account logout succeeded");
                              ChannelSDKCallback::InitCallback().IsLogin = false;
                              onLoginOut();
                          }};
}

}  // namespace zentrix
