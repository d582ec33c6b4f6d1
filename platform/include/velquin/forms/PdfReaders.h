#pragma once

/// Whether the application's browser can show a PDF file.
bool IsAnyPDFReaderInstalled();
/// The stand-in's machine has no Acrobat: what it can show is told by IsAnyPDFReaderInstalled.
bool IsAcrobatInstalled();
