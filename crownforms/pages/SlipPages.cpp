#include "SlipPages.h"
#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "MyEvent.h"
#include <QPushButton>

namespace SlipPages {

namespace {
void sendDeleteSlip(BaseTaxPage* page)
{
    const CTaxData_Form* slip = page->form();
    MyEvent event(EventDeleteSlip, slip ? slip->typeId() : 0);
    page->sendToReceiver(&event);
}
} // namespace

void connectDeleteButton(BaseTaxPage* page)
{
    for (const char* name : {"btnDELETE_THIS_SLIP", "pushButton"}) {
        auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!button)
            continue;
        QObject::connect(button, &QPushButton::clicked, page, [page]() { sendDeleteSlip(page); });
        return;
    }
}

} // namespace SlipPages
