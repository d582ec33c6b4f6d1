#include <standin/forms/WebView.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/forms/FormObj.h>
#include <velquin/forms/WebView.h>

namespace {

void ShowAddress(FormObjTag* object, const char* address) { FormObjSetTitle(object, address); }

}  // namespace

HMODULE FOShowWPFWithData(FormObjTag* object, const char* library, const char* entryPoint,
                          const Util::TString& data) {
    const HMODULE module = LoadLibraryA(library);
    const auto show = reinterpret_cast<WPFEntryPoint>(GetProcAddress(module, entryPoint));
    if (!show) {
        FreeLibrary(module);
        return nullptr;
    }
    show(object, data.c_str());
    return module;
}

void standin::InstallWebViewContainer() {
    const auto launch = reinterpret_cast<FARPROC>(&ShowAddress);
    InstallModule(WebViewContainer::kLibrary,
                  {{WebViewContainer::kLaunch, launch}, {WebViewContainer::kLaunchWithCef, launch}});
}
