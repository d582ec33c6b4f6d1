#pragma once

/// Whether the application's browser can show a PDF file.
bool IsAnyPDFReaderInstalled();
bool IsAcrobatInstalled();
