#pragma once

// The library's frame: the payroll feature lock, usage events, named blobs and the dashboard commands.

#include <tamsel/frame/BlobUnprotectedStorage.h>
#include <tamsel/frame/CommandFactory.h>
#include <tamsel/frame/UsageTracking.h>
#include <tamsel/frame/VelPLock.h>
