#pragma once

#include <velquin/forms/FormEvent.h>

/// The library that shows web pages inside a form, and its entry points: one for each browser engine.
namespace WebViewContainer {

inline constexpr const char* kLibrary = "Vel2WPFBridgeWebViewContainer.dll";
inline constexpr const char* kLaunch = "LaunchWPFWebViewContainerUI";
inline constexpr const char* kLaunchWithCef = "LaunchWPFWebViewContainerUIWithCEFBrowser";

}  // namespace WebViewContainer

using WPFEntryPoint = void (*)(FormObjTag* object, const char* data);

/// Loads a library and has it fill the object. Answers the library, which the caller frees; null when the
/// library or the entry point is missing.
HMODULE FOShowWPFWithData(FormObjTag* object, const char* library, const char* entryPoint,
                          const Util::TString& data);
