// The words that apps and the dialog service use with each other.

#pragma once

namespace ui_factory_app {

/// The service builds only kCustom; it answers a request for another type with a failure.
namespace dialog_type {
inline constexpr char kLogin[] = "LoginDialog";
inline constexpr char kInformation[] = "InformationDialog";
inline constexpr char kDeposit[] = "DepositDialog";
inline constexpr char kLoading[] = "LoadingDialog";
inline constexpr char kGameMode[] = "GameModeDialog";
inline constexpr char kSwitchEnvironment[] = "SwitchEnvironmentDialog";
inline constexpr char kAsk[] = "AskDialog";
inline constexpr char kRotation[] = "RotationDialog";
inline constexpr char kCustom[] = "CustomDialog";
}  // namespace dialog_type

/// The keys of a request's properties and of an event's result.
namespace dialog_key {
inline constexpr char kUserName[] = "username";
inline constexpr char kPassword[] = "password";
inline constexpr char kGameMode[] = "GameMode";
inline constexpr char kInfoHeader[] = "InfoHeader";
inline constexpr char kInfoMessage[] = "InfoMessage";
inline constexpr char kInfoHeaderKey[] = "InfoHeaderKey";
inline constexpr char kInfoMessageKey[] = "InfoMessageKey";
inline constexpr char kIsPushEnable[] = "IsPushEnable";
inline constexpr char kDebugInfo[] = "DebugInfo";
inline constexpr char kErrorId[] = "ErrorId";
inline constexpr char kRealMode[] = "RealMode";
inline constexpr char kFunMode[] = "FunMode";
inline constexpr char kButton[] = "Button";
inline constexpr char kUrlName[] = "UrlName";
}  // namespace dialog_key

/// The values under dialog_key::kButton.
namespace dialog_button {
inline constexpr char kOk[] = "Ok";
inline constexpr char kDeposit[] = "Deposit";
inline constexpr char kLobby[] = "Lobby";
inline constexpr char kLogin[] = "Login";
inline constexpr char kCancel[] = "Cancel";
}  // namespace dialog_button

/// The key of the text for an error that has none of its own.
inline constexpr char kGenericErrorKey[] = "ERROR_GENERIC";

}  // namespace ui_factory_app
