#pragma once
#include <QList>
#include <QMainWindow>
#include <memory>

class ActionShowReturn;
class Form_Return;
class NewVersionCheck;
class QFileInfo;
class ReturnFileData;
struct PriorYearImportOptions;
class QLabel;
class QMenu;
class ReturnTabWidget;
class ShellContext;
class ViewIntroduction;
namespace Ui {
class MainWindow;
}

// The program's window: menus, toolbar and status bar over a stack of pages that shows the
// start page or one of at most two open returns. Commands that work on a return go to the
// return tab that is shown; the window keeps the title, the enabled state of the commands
// that need a return and the font size of the return pages.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static const char kReleaseDate[]; // "2026-03-03"
    static constexpr int kMaxOpenReturns = 2;
    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxFontSize = 20;

    MainWindow(ShellContext& context, QWidget* parent = nullptr);
    // The window owns the context.
    MainWindow(std::unique_ptr<ShellContext> context, QWidget* parent = nullptr);
    ~MainWindow() override;

    ViewIntroduction* StartPage() const { return m_pStartPage; }
    NewVersionCheck& VersionCheck() const { return *m_pVersionCheck; }
    int OpenReturns() const { return m_nOpenReturns; }
    int FontSize() const { return m_nFontSize; }
    QString ReturnSummaryText() const;
    // The actions enabled only while a return tab is shown.
    QList<QAction*> ReturnBoundActions() const;

    // False, with the maximum-returns message, when two returns are open already.
    bool CanOpenAnotherReturn();
    // Shows a return tab made by the caller (its tab number is OpenReturns() + 1 at the
    // call) and makes it current; the stack owns it from then on.
    int AddReturnTab(ReturnTabWidget* tab);
    // Shows a return in a new return tab, which takes ownership of data. file: the return's
    // file, or null for a return that has none yet. code is handed to the tab unchanged.
    int AddReturnTab(int code, const QFileInfo* file, ReturnFileData* data);
    ReturnTabWidget* CurrentReturnTab() const;
    QList<ReturnTabWidget*> ReturnTabs() const;
    // The return tab that shows that file (however its path is spelled), or null.
    Form_Return* FindReturnTabOfFile(const QString& path) const;
    // Brings the tab of that file to the front; false when no tab shows it.
    bool ShowReturnTabOfFile(const QString& path);

    void UpdateTitleAndActions();
    void SetReturnSummaryText(const QString& text);
    void AddContextMenuActions(int kind, QMenu* menu);

    ShellContext& Context() const { return m_context; }

    // Opening and importing return files, with every check of the reader.
    virtual void OpenReturnFile(const QString& path);
    virtual int ImportPriorYearFile(const QString& path);
    // Saves the tab's return, asking for a file when it has none or for save-as. The tab's
    // write result (0 saved), or 0 when the user cancelled the file dialog.
    int SaveReturn(Form_Return* tab, bool saveAs);
    // The save-file dialog; false when cancelled.
    bool AskSaveFileName(ReturnFileData* data, QString& fileName);
    // Couples two return files into a new coupled return in a new tab without a file: person
    // 1 of the first and person 1 of the second. 0 when opened; otherwise, after its message,
    // 1 (first file unreadable), 2 (second unreadable), 3 (no T1 to pair). Neither file changes.
    int CoupleReturnFiles(const QString& first, const QString& second);
    // The choices of the prior-year import; false when the user cancelled.
    virtual bool AskImportOptions(PriorYearImportOptions& options);

    // Connected by the constructor (their names match no object, so they are not slots).
    void on_SendRC71ESignature();
    void on_HelpDirectDepositForm();

public slots:
    // Start menu.
    void actionNewReturn();
    void actionOpenReturn();
    void on_actionImport_Prior_Year_s_Return_triggered();
    void actionSaveReturn();
    void on_actionSave_Return_As_triggered();
    void on_actionFind_Return_Files_triggered();
    void actionCloseReturn();
    void on_actionPreference_triggered();
    void on_actionSet_Return_for_ReFile_triggered();
    void on_actionUn_set_Return_for_ReFile_triggered();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionChange_Tax_Province_triggered();
    void on_actionCouple_Returns_2to1_triggered();
    void on_actionDe_Couple_Return_1to2_triggered();
    void actionQuit();

    // Windows and View menus.
    void actionShowWelcome();
    void actionShowReturn();
    void on_actionBackground_Color_triggered();
    void on_actionSmall_triggered();
    void on_actionLarge_triggered();
    void on_actionMaximize_View_triggered();

    // Slips/Notes menu.
    void on_actionRemove_Selected_Slip_triggered();
    void on_actionShare_slip_with_spouse_triggered();
    void on_actionUn_share_slip_with_spouse_triggered();
    void onAdd_a_tax_note();
    void onSlipSummary();
    void on_actionAdd_PRPP_slip_triggered();
    void on_actionAdd_RC62_slip_triggered();
    void on_actionAdd_RC210_slip_triggered();
    void on_actionAdd_Manitoba_shelter_benefit_slip_triggered();
    void on_actionAdd_T3_slip_triggered();
    void on_actionAdd_T4_slip_triggered();
    void on_actionAdd_T4A_slip_triggered();
    void on_actionAdd_T4A_OAS_slip_triggered();
    void on_actionAdd_T4A_P_slip_triggered();
    void on_actionAdd_T4A_RCA_slip_triggered();
    void on_actionAdd_T4E_slip_triggered();
    void onAddSlip_T4FHSA();
    void on_actionAdd_T4PS_slip_triggered();
    void on_actionAdd_T4RIF_slip_triggered();
    void on_actionAdd_T4RSP_slip_triggered();
    void on_actionAdd_T5_slip_triggered();
    void on_actionAdd_T1204_slip_triggered();
    void on_actionAdd_T2202_slip_triggered();
    void on_actionAdd_T5003_slip_triggered();
    void on_actionAdd_T5006_slip_triggered();
    void on_actionAdd_T5007_triggered();
    void on_actionAdd_T5008_slip_triggered();
    void on_actionAdd_T5013_slip_triggered();
    void on_actionAdd_NR4_slip_triggered();

    // Forms and Planning/Optimize menus.
    void on_actionRemove_Selected_Form_Schedule_triggered();
    void on_actionAdd_a_Tax_Form_triggered();
    void on_actionArrange_Order_of_Tax_Forms_triggered();
    void on_actionShare_Form_to_Spouse_triggered();
    void on_actionUn_share_form_with_spouse_triggered();
    void on_actionTax_Planning_triggered();
    void on_actionOptimize_triggered();

    // Filing/Print menu.
    void on_actionValidate_Return_triggered();
    void on_actionInternetFiling_triggered();
    void on_actionFind_Returns_Not_Filed_Online_triggered();
    void on_actionGenerate_Print_pdf_Files_triggered();
    void on_actionSubmit_PAD_Pre_authorized_Debit_triggered();
    void on_actionFile_T1135_Online_triggered();
    void on_actionFile_E_Auth_T1013_Online_triggered();
    void on_actionSend_T183_for_E_Signature_triggered();

    // Help menu.
    void on_actionFind_Industry_Code_triggered();
    void onSendReturnFile();
    void onSendLogFile();
    void actionAbout();
    void on_actionUpdate_Brindlewharf_triggered();
    void actionGeneratePrintFiles();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpToolBar();
    void ConnectActions();
    void SetUpVersionCheck();
    // The current return tab with its page written back, or null while none is shown.
    ReturnTabWidget* ReturnTabForCommand(bool commit = true);
    // The same when it is the program's return tab.
    Form_Return* FormReturnForCommand(bool commit = true);
    // LastOpenPath or LastImportPath: the application object's, else this window's own.
    QString LastPath(bool import) const;
    // The results file of the find-files dialog.
    QString FindFilesResultsPath() const;
    void SetLastPath(bool import, const QString& folder);
    void ShowReturnTab(ReturnTabWidget* tab);
    bool CloseReturnTab(ReturnTabWidget* tab);
    void AddSlipOfType(int slipType);
    QAction* SlipAction(int slipType) const;
    void ChangeFontSize(int step);
    bool EnsureRunFolder();
    void NotAvailableYet(const QAction* command);
    // Asks for an address and a message under that title and sends the file to the support
    // server; the message goes after msgTitle. unreadableText answers a file that cannot be read.
    void SendFileForHelp(const QString& title, const QString& path, const QString& msgTitle,
                         const QString& unreadableText);
    void ShowNewVersion(const QString& latest);
    void ShowLinkMessage(const QString& title, const QString& line1, const QString& line2, const QString& url,
                         const QString& linkText = QString());

    ShellContext& m_context;
    std::unique_ptr<ShellContext> m_ownedContext;
    Ui::MainWindow* ui;
    int m_nFontSize = 12;
    ViewIntroduction* m_pStartPage = nullptr;
    int m_nOpenReturns = 0;
    QLabel* m_pFillerLabel = nullptr;
    QLabel* m_pSummaryLabel = nullptr;
    QAction* m_pGenPrintAction = nullptr;
    NewVersionCheck* m_pVersionCheck = nullptr;
    QString m_strLastOpenPath;
    QString m_strLastImportPath;
};

// The program's one main window; the first call creates it from the application object
// (null when there is none).
MainWindow* GetMainWindow();
