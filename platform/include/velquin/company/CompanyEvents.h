#pragma once

/// Notification: a company file has been opened.
struct CNotifyDataSystemInit {};

/// Notification: the company file is still open, but about to close.
struct CNotifyDataAboutToCloseSystem {};
