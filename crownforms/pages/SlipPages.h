#pragma once

class BaseTaxPage;

// What the slip pages share beyond the page base: the "Delete this slip" button.
namespace SlipPages {

// The event a slip page sends its receiver (the return tab) to delete the slip
// it shows; the value is the slip type.
constexpr int EventDeleteSlip = 1241;

// Gives the page's "Delete this slip" button (btnDELETE_THIS_SLIP or pushButton), if it has
// one, its action: a click sends EventDeleteSlip to the page's receiver, which asks the user
// and may delete the slip and its pages at once; the page is not touched after the send.
void connectDeleteButton(BaseTaxPage* page);

} // namespace SlipPages
