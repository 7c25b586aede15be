#pragma once
#include "BaseDialog.h"
#include "CString.h"
#include <vector>

class PpgWizardPage;
class QTabWidget;
class QVBoxLayout;

// The dialog that shows a line's worksheet page or pages (one tab per page when there are
// several). It owns the pages. OK writes the pages back (a page may refuse and keep the
// dialog open); Cancel puts every worksheet back as it was when the dialog opened.
class WorksheetDialog : public BaseDialog {
    Q_OBJECT
public:
    WorksheetDialog(const QString& title, QWidget* parent);
    ~WorksheetDialog() override;

    // Takes the page; call before the dialog is shown.
    void addPage(PpgWizardPage* page);
    const std::vector<PpgWizardPage*>& pages() const { return m_pages; }

    static constexpr int kBaseWidth = 480;
    static constexpr int kBaseHeight = 320;

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepare();

    struct Snapshot {
        PpgWizardPage* page;
        std::vector<CString> values;
    };
    std::vector<PpgWizardPage*> m_pages;
    std::vector<Snapshot> m_snapshots;
    QVBoxLayout* m_layout = nullptr;
    QTabWidget* m_tabs = nullptr;
    bool m_prepared = false;
};
