#pragma once
#include "CString.h"
#include <QString>
#include <jni.h>

class CT1AppConfig;
class QLibrary;

// The bridge to the outside report maker (paperwing.jar), which runs in a Java VM inside this
// process and turns a saved return file into a PDF. One per process (GetJavaReportBridge). The
// VM is created on the GUI thread at the first print and serves every later print; only the
// GUI thread calls the bridge.
struct JavaReportBridge {
    // Results besides 0.
    enum Code {
        kNoVmLibrary = -21,
        kNoDefaultArgsEntry = -3,
        kNoCreateEntry = -5,
        kVersionRefused = -7,
        kCreateFailed = -10,
        kClassPathTooLong = -11,
        kNoClass = -101,
        kNoConstructor = -102,
        kNoPdfFolderMethod = -103,
        kNoXmlFolderMethod = -104,
        kNoOutputFolderMethod = -105,
        kNoReadMethod = -106,
        kNoWriteMethod = -107,
        kNoObject = -108,
        kNoPdfFolderText = -109,
        kNoXmlFolderText = -111,
        kNoFlagsMethod = -112,
        kReadFailed = -116,
        kWriteFailed = -117,
        kNoIntMethod = -120,
        kNoHeaderMethod = -121,
        kNoForMethod = -122,
        kNoModeMethod = -123,
        kNoBeginMethod = -124,
        kNoReturnFileText = -130,
        // The report maker threw: the exception was logged and cleared.
        kJavaException = -131,
    };
    static constexpr jint kJniVersion = 0x10002;
    static constexpr int kOptionBufferSize = 2048;

    JavaReportBridge() = default;
    JavaReportBridge(const JavaReportBridge&) = delete;
    JavaReportBridge& operator=(const JavaReportBridge&) = delete;
    ~JavaReportBridge();

    // 0 when the VM is ready, otherwise a negative code. The first form takes the application
    // object's configuration and folder; the configuration must outlive the bridge's use of it.
    int Start();
    int Start(const CT1AppConfig& configuration, const QString& applicationFolder);
    // One report: 0 when the maker read the return and wrote the PDF (its path into pdfPath,
    // which keeps its content when the maker names none), otherwise a negative code. An empty
    // outputFolder becomes the "RetPdfPath" setting.
    int MakeReport(const QString& returnFile, int spouse, int mode, int category, int formInstance, int flags,
                   QString& outputFolder, CString& pdfPath);
    int CreateJavaVM();
    // The VMs of this process as the VM library counts them; 0 without a library.
    int CreatedJavaVMs() const;

    QLibrary* library = nullptr;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    JavaVMInitArgs vmArgs{};
    bool started = false;
    QString classPath;
    QString pdfFolder;
    QString xmlFolder;

    // The configuration asked at each report ("PrintHeader", "RetPdfPath") and the folder the
    // VM library is looked for from, both given at each start.
    const CT1AppConfig* config = nullptr;
    QString appFolder;

private:
    int CheckReportMaker();
    static int createdJavaVMs(QLibrary* vmLibrary);
    static void letGo(QLibrary* old);

    char m_optionText[kOptionBufferSize] = {};
    JavaVMOption m_option{};
};

JavaReportBridge* GetJavaReportBridge();

// The VM library: "../jre/lib/server/libjvm.so" from the application folder, else the configured
// path. 0 with the path, or -21 with the path unchanged. The first form asks the application
// object.
int FindJvmLibrary(QString& path);
int FindJvmLibrary(QString& path, const QString& applicationFolder, const QString& configuredPath);
