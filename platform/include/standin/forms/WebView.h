#pragma once

namespace standin {

/// Installs the web view container. It fetches nothing: in place of a page it shows the page's address.
void InstallWebViewContainer();

}  // namespace standin
