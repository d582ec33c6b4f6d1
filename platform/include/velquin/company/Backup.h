#pragma once

#include <velquin/base/TString.h>

/// The path of the open company file; empty when there is none.
Util::TString GetVelCurDataFSSpec();

/// Keeps a copy of a company file as it was before support work began, in place of the previous such copy.
/// A failure is only logged.
void AuditTrailSave_BackupCompanyFile(const Util::TString& companyPath);

enum class BackupResult { Failed = 0, Done = 1 };

/// Copies the open company into the backup folder, under a name that no earlier backup has, and tells the
/// user where it is or why it failed. The copy opens as a company file.
BackupResult DoBackup();
