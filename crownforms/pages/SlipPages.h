#pragma once
#include <initializer_list>

class BaseTaxPage;
class GenericFormPage;

// What the slip pages share on top of the plain field page: fields a page does
// not show and the "Delete this slip" button.
namespace SlipPages {

// The event a slip page sends its receiver (the return tab) to delete the slip
// it shows; the value is the slip type.
constexpr int EventDeleteSlip = 1241;

// Gives the page's "Delete this slip" button (btnDELETE_THIS_SLIP or pushButton), if it has
// one, its action: a click sends EventDeleteSlip to the page's receiver, which asks the user
// and may delete the slip and its pages at once; the page is not touched after the send.
void connectDeleteButton(BaseTaxPage* page);

// Leaves the named fields off the page (before it is bound).
void leaveOff(GenericFormPage* page, std::initializer_list<const char*> names);
// Leaves off the named field and every field registered after it.
void leaveOffFrom(GenericFormPage* page, const char* name);
// Leaves off every field registered before the named one.
void leaveOffBefore(GenericFormPage* page, const char* name);

// Shows a province choice as the list of provinces and territories.
void showProvinceList(GenericFormPage* page, const char* fieldName);

// Shows a choice field as a list of its answers, the first answer standing for 0, the next for
// 1 and so on; nothing is chosen while the field holds -1.
void showChoiceList(GenericFormPage* page, const char* fieldName, std::initializer_list<const char*> answers);

// Adds the "Delete this slip" button, object-named as given, below the rows; a
// click sends EventDeleteSlip to the page's receiver.
void addDeleteButton(GenericFormPage* page, const char* objectName);

} // namespace SlipPages
