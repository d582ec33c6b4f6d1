#pragma once

// The library's frame: the payroll feature lock, usage events, named blobs and the dashboard commands; and
// what the later subsystems share of the host's forms: the lists of the Payroll Centre and their cells.

#include <tamsel/frame/BlobUnprotectedStorage.h>
#include <tamsel/frame/CommandFactory.h>
#include <tamsel/frame/FormMessage.h>
#include <tamsel/frame/ListCells.h>
#include <tamsel/frame/PaneStatus.h>
#include <tamsel/frame/PayrollCenterList.h>
#include <tamsel/frame/RowList.h>
#include <tamsel/frame/UsageTracking.h>
#include <tamsel/frame/VelPLock.h>
