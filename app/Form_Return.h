#pragma once
#include "CString.h"
#include "ReturnTabWidget.h"
#include <QItemSelection>
#include <QList>
#include <QString>

class BaseTaxPage;
class CField;
class CTaxData_Form;
class FolderView;
class MainWindow;
class QFileInfo;
class ReturnFileData;
class ShellContext;
class TreeItem;
namespace Ui {
class Form_Return;
}

// The return tab: one per open return. The left pane holds the person selector, the form
// tree and the result lines; the right pane the shown form's description and one page tab
// per page of that form. Every edit on a page recalculates the whole return and refreshes
// the pages, the tree and the result lines, synchronously on the GUI thread.
//
// The tab owns the return and a snapshot of it as last saved; the return counts as changed
// when the two differ, and always when it has no file yet.
class Form_Return : public ReturnTabWidget {
    Q_OBJECT
public:
    // Results of SaveToFile besides the return file's own codes.
    static constexpr int kSaved = 0;

    // Takes ownership of data. file: the return's file, or null for a return without one.
    Form_Return(const QFileInfo* file, ReturnFileData* data, MainWindow* mainWindow, QWidget* parent, int tabNumber,
                int code, int fontSize);
    ~Form_Return() override;

    // What the main window asks of every return tab.
    QString GetDisplayName() const override;
    void UpdateResultLines() override;
    bool IsChanged() const override;
    bool HasFile() const override;
    QString FilePath() const override;
    void CommitCurrentPage() override;
    bool QueryClose() override;
    void SetFontSize(int points) override;
    bool ToggleMaximizeView() override;
    void ApplyStyles() override;
    ActionShowReturn* ShowAction() const override { return m_pAction; }

    // File and state.
    void SetFileInfo(const QFileInfo* file);
    // Folder, separator and file name, also when they are empty.
    void GetFilePath(QString& path) const;
    int RegisterRecentFile();
    bool GetInfoText(int item, CString& text) const;
    ReturnFileData* ReturnData() const { return m_pData; }
    // The settings and store of the program; null for a tab without a main window.
    ShellContext* Context() const;
    FolderView* Tree() const;
    CTaxData_Form* ShownForm() const { return m_pShownForm; }
    const QList<BaseTaxPage*>& Pages() const { return m_pages; }
    int TabNumber() const { return m_nTabNumber; }
    int PageFontSize() const { return m_nFontSize; }

    // Pages and recalculation.
    int ShowForm(int force, CTaxData_Form* form);
    void ClearPages();
    void UpdatePagesFromDoc();
    void UpdateFormTrees(bool rebuildForms, bool rebuildSlips);
    void UpdateResultLines(QString& summary);
    // The whole return recalculated with nothing edited; the calculation's result.
    int Recalculate();
    void GoToForm(int formType);
    // The taxpayer's address into a business statement: 0, or -1 without a form, -10
    // without a return form, -100 for a form that is no business statement.
    int CopyAddressToBusinessStatement(CTaxData_Form* form);

    // The width of the tree pane.
    int ApplyLeftPaneSize(int width);
    void SaveLeftPaneSize();

    // Saving and closing. SaveToFile writes the return to its file (path out); with backup
    // and the backup setting on, an existing file is first copied to its backup. 0 when
    // saved; otherwise the file keeps its previous contents and the return stays changed.
    int SaveToFile(QString& path, bool backup);
    int SaveReturnFile(bool backup);
    bool QueryClose(QString& path);
    // "Smith.John.r25" -> "Smith_backup.John.r25" in the file's folder.
    static QString BackupFilePath(const QString& path);
    // The failure message of a save into path.
    static QString SaveFailedText(const QString& path);
    void ShowHelpPage(const QString& url);

    // Form, slip and note commands. Each works on the current person and the tree's
    // selection; AddSlipOfType and AddNewNote give non-zero when nothing was added.
    int AddSlipOfType(int slipType);
    int AddNewNote();
    int RemoveSelectedEntry();
    // The "Delete this slip" button of the shown slip's page: asks, then removes the slip.
    void DeleteShownSlip();
    // The T778 page's buttons: shows the dependants interview page; copies the shown T778's
    // children and payments into the spouse's T778 (made when missing) after asking, then
    // recalculates. Nothing happens outside a coupled return.
    void ShowDependantsInterview();
    int CopyChildCareToSpouse();
    int ShareSelectedForm();
    int UnshareSelectedForm();
    int ShareSelectedSlip();
    int UnshareSelectedSlip();
    int ShowSlipSummary();

    // Printing through the report maker; each shows its own messages. PrintReturn prints the
    // saved return (mode 1: the condensed barcode print; the second argument is not read):
    // 0 when the PDF was written, its native path then into pdfPath when given. After the
    // print it offers the PDF for e-signature (entry types 53, 96, 117) or e-delivery.
    // PrintWithOptions asks for the print options first: 0 when printed, non-zero when
    // cancelled or failed.
    int PrintReturn(int mode, int unused, int category, int entryType, int formInstance, int flags,
                    QString* pdfPath);
    int PrintWithOptions(QString* pdfPath = nullptr);

    // Filing entry points; each shows its own messages.
    int NetfileReturn();
    // Reports a filing to the e-signature service's account when the preference
    // "FilingReport" is on: 0 sent (or reporting off), -1 no account, -99 refused by the
    // service, -100 not sent.
    int SendFilingReport(int formId, bool filed, const CString& code, const CString& message);
    // Prints the current person's T183 (96) or RC71 (53) alone, for e-signature.
    void SendFormForESignature(int formId);
    // The form filings: the T185 pre-authorised debit, the T1135 statement and the T1013
    // authorisation (after its terms), each after the form's checks; 0 when the filing
    // dialog ran.
    int SubmitPadAgreement();
    int FileT1135Online();
    int FileT1013Online();

    // Return tools; each runs its dialog modally and shows its own messages.
    // The "Change Tax Province" wizard, then ApplyProvinceChange with its answers.
    int ChangeTaxProvince();
    // Moves the current person (both persons of a coupled return with both) to the province:
    // kProvinceChanged, kProvinceUnchanged (the current person's own province) or
    // kProvinceRefused (the taxpayer would get a province), each with its message.
    int ApplyProvinceChange(int newCode, bool both);
    static constexpr int kProvinceChanged = 0;
    static constexpr int kProvinceUnchanged = 1;
    static constexpr int kProvinceRefused = 2;
    // Splits a coupled return after the user's choice; 1 when split, 0 otherwise. The split
    // return has no file, so that saving it never overwrites the coupled one unasked.
    int DeCoupleReturn();
    // Offers the forms the current person may add and adds the chosen one; 0 when a form
    // was added.
    int AddTaxForm();
    // Lets the user put the current person's forms into another order; 0 when rearranged.
    int ArrangeFormOrder();
    // Validates the return (a coupled return's both persons, the current one first) and shows
    // the messages: without any, only when the user asks to see them (askWarnings); with some,
    // after asking first when askErrors is set. The number of message groups.
    int ValidateReturn(bool askWarnings, bool askErrors, unsigned char flags);
    // The optimiser of a coupled return: the shareable amounts are asked, a working copy is
    // optimised and shown; only "Set T1032 and Close" writes the pension split found into
    // both persons' T1032 forms. 1 when written, 0 when the user left it, -1 when refused
    // with a message (a single return, or no T1032 answered as the pensioner's).
    int OptimizeReturn();
    // Tax planning over a working copy of the return; nothing reaches the return.
    void RunTaxPlanning();
    // A copy of the return that the what-if tools may change; the caller owns it.
    ReturnFileData* MakeWorkingCopy() const;

    // Style sheets.
    void ApplyTreeStyle(const QString& background, int points, bool dark);
    QString PageStyleSheet(int points, bool dark) const;
    void ApplyTabStyle(bool dark);

public slots:
    void onFolderViewSelChange(const QItemSelection& selected, const QItemSelection& deselected);
    void onSignalCalc(CTaxData_Form* pData, CField* pField);
    void on_comboBox_currentIndexChanged(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool HasValidationErrors();
    QString BackgroundColour() const;
    void TakeSnapshot();
    void SetViewState(bool person2, int category, int id);
    void CopyRepresentativeSettings();
    void ShowTreeItem(TreeItem* item, int force);
    bool RemoveTreeItem();
    void ShowNotAvailable(const QString& command);
    // Removes the shown pages at once, before the forms or plug-ins behind them go.
    void DropPagesNow();
    // Shows the current person's return form (the T1, else the section 216 return).
    void ShowCurrentReturnForm();
    // The after-print dialog, and the upload when the user asks for it.
    void OfferPdfToTaxpayer(int entryType, const QString& pdf);
    void ShowFilingNotice(const QString& title, const QString& line1);
    // The current person's validation before EFILE: the number of messages, shown when any.
    int ValidateForFiling();
    // The form's check before it is filed (kind 'e' the T1135, 'a' the T1013): the number
    // of messages, shown on request.
    int ValidateFormForFiling(unsigned char edition, char kind);
    // Runs the form filing dialog for the current person; true when the form was filed.
    bool RunFormFiling(int formId, CString& xml, const QString& infoText);

    QString m_strTabName;
    Ui::Form_Return* ui;
    CTaxData_Form* m_pShownForm = nullptr;
    bool m_bSuppress = false;
    int m_nFontSize;
    int m_nTabNumber;
    ActionShowReturn* m_pAction = nullptr;
    MainWindow* m_pMainWindow;
    ReturnFileData* m_pData;
    ReturnFileData* m_pSnapshot = nullptr;
    QList<BaseTaxPage*> m_pages;
    int m_nCode;
    QString m_strFolder;
    QString m_strFileName;
};

// The selected entry of a form tree for printing, as the section (0 "Tax Forms", 1 "Tax Slips",
// 3 "Tax Notes" with type 0, 99 the "Result" item with type 93 and instance 0, -1 anything else
// or nothing, with type and instance 0), the entry's type and its instance id. Returns the
// section.
int GetSelectedTreeEntry(const FolderView* tree, int& section, int& entryType, int& instanceId);
