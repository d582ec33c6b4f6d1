#include "base/ProcessWide.h"

#include <standin/forms/PdfReaders.h>
#include <velquin/forms/PdfReaders.h>

namespace {

struct PdfReader {
    bool installed = true;
};

}  // namespace

bool IsAnyPDFReaderInstalled() { return standin::ProcessWide<PdfReader>().installed; }

bool IsAcrobatInstalled() { return false; }

void standin::SetPdfReaderInstalled(bool installed) {
    standin::ProcessWide<PdfReader>().installed = installed;
}
