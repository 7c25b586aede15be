#pragma once
#include "BaseDialog.h"

namespace Ui {
class DlgMsgWithLink;
}

// A message of up to two lines with up to two web links below them; a click on a link
// opens it in the browser.
class DlgMsgWithLink : public BaseDialog {
    Q_OBJECT
public:
    DlgMsgWithLink(const QString& title, QWidget* parent);
    ~DlgMsgWithLink() override;

    void setMsg1(const QString& text);
    void setMsg2(const QString& text);
    // The link is shown as its own address.
    void setLink(const QString& url);
    // The link is shown with a text of its own.
    void setLink2(const QString& url, const QString& text);

    QString msg1() const;
    QString msg2() const;
    // The link label's rich text; empty without a link.
    QString linkText() const;

private:
    void showLink(const QString& url, const QString& text);

    Ui::DlgMsgWithLink* ui;
};
