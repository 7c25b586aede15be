#pragma once
#include <QString>
#include <QWidget>

class ActionShowReturn;

// What the main window asks of a return tab. The return tab of the program derives from
// it; the window keeps at most two beside the start page.
class ReturnTabWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~ReturnTabWidget() override;

    // The return's folder, separator and file name, or "Untitled (unsaved)".
    virtual QString GetDisplayName() const = 0;
    // Refreshes the result lines and hands the summary to the main window.
    virtual void UpdateResultLines() = 0;
    // Whether the return differs from its last saved state.
    virtual bool IsChanged() const = 0;
    virtual bool HasFile() const = 0;
    // The full path of the return's file; empty while it has none.
    virtual QString FilePath() const { return QString(); }
    // Writes the page being edited back into the return and recalculates.
    virtual void CommitCurrentPage() = 0;
    // The tab's closing questions; true when it may close.
    virtual bool QueryClose() = 0;
    virtual void SetFontSize(int points) = 0;
    // True when the form tree is shown afterwards.
    virtual bool ToggleMaximizeView() = 0;
    virtual void ApplyStyles() = 0;
    // The Windows-menu entry that brings this tab to the front.
    virtual ActionShowReturn* ShowAction() const = 0;
};
