#pragma once

namespace standin {

/// A reader is installed until this says otherwise.
void SetPdfReaderInstalled(bool installed);

}  // namespace standin
