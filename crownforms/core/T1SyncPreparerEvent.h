#pragma once
#include "MyEvent.h"

// Sent by a page's copy-preparer button to the return tab, which copies the preparer
// information into the return and refreshes its pages. Carries nothing.
class T1SyncPreparerEvent : public MyEvent {
public:
    static constexpr int kType = 5000;
    T1SyncPreparerEvent();
    ~T1SyncPreparerEvent() override;
};
