#pragma once
#include "MyEvent.h"

// Sent by the first return page's copy-address button to the return tab, which copies the
// shown person's mailing address into the spouse's return form. Carries nothing.
class T1SyncSpouseAddrEvent : public MyEvent {
public:
    static constexpr int kType = 5001;
    T1SyncSpouseAddrEvent();
    ~T1SyncSpouseAddrEvent() override;
};
