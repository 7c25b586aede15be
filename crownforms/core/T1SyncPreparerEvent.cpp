#include "T1SyncPreparerEvent.h"

T1SyncPreparerEvent::T1SyncPreparerEvent() : MyEvent(kType, 0) {}

T1SyncPreparerEvent::~T1SyncPreparerEvent() = default;
