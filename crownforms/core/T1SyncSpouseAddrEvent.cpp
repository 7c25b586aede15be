#include "T1SyncSpouseAddrEvent.h"

T1SyncSpouseAddrEvent::T1SyncSpouseAddrEvent() : MyEvent(kType, 0) {}

T1SyncSpouseAddrEvent::~T1SyncSpouseAddrEvent() = default;
