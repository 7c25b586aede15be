#include "JavaReportBridge.h"
#include "CT1AppConfig.h"
#include <QWidget> // TabWndApp.h holds a QPointer<QWidget>
#include "TabWndApp.h"
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace {

using GetDefaultArgsFn = jint(JNICALL*)(void*);
using CreateVmFn = jint(JNICALL*)(JavaVM**, void**, void*);
using GetCreatedVmsFn = jint(JNICALL*)(JavaVM**, jsize, jsize*);

const char kClassName[] = "a/b/g6";

// Local references made during one report or check, all freed at its end: the GUI thread is
// never detached from the VM, so references left behind would pile up print after print.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(32) == 0)
    {
        if (!m_pushed)
            env->ExceptionClear();
    }
    ~LocalFrame()
    {
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool ok() const { return m_pushed; }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

QString javaText(JNIEnv* env, jstring text)
{
    if (!text)
        return QString();
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars)
        return QString();
    QString out = QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), length);
    env->ReleaseStringChars(text, chars);
    return out;
}

// Paths go to Java as UTF-16, whatever the letters.
jstring javaString(JNIEnv* env, const QString& text)
{
    return env->NewString(reinterpret_cast<const jchar*>(text.utf16()), text.size());
}

// A lookup that failed leaves an exception pending; its result code says enough.
void clearLookupFailure(JNIEnv* env)
{
    if (env->ExceptionCheck())
        env->ExceptionClear();
}

// A pending exception after a call: logged with what it says, then cleared, so that the VM
// can be called again. True when there was one.
bool takeException(JNIEnv* env, const char* during)
{
    if (!env->ExceptionCheck())
        return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    QString text = QStringLiteral("(no description)");
    if (thrown) {
        jclass kind = env->GetObjectClass(thrown);
        jmethodID toString = kind ? env->GetMethodID(kind, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (!env->ExceptionCheck() && described)
                text = javaText(env, described);
        }
        env->ExceptionClear();
    }
    qWarning().noquote() << QStringLiteral("report maker exception in %1: %2").arg(QLatin1String(during), text);
    return true;
}

// The VM takes its file-name encoding from the locale of the environment when it starts and
// never changes it; under a locale that is not UTF-8 it would turn every letter outside ASCII
// in a folder name into "?". Such an environment gets the C.UTF-8 character type first.
void useUtf8FileNamesInVm()
{
    bool utf8 = false;
    if (locale_t fromEnvironment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* codeset = nl_langinfo_l(CODESET, fromEnvironment);
        utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
        freelocale(fromEnvironment);
    }
    if (utf8)
        return;
    locale_t candidate = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!candidate)
        return;
    freelocale(candidate);
    // LC_ALL, when set, overrides LC_CTYPE.
    const bool allSet = !qEnvironmentVariableIsEmpty("LC_ALL");
    qputenv(allSet ? "LC_ALL" : "LC_CTYPE", "C.UTF-8");
}

} // namespace

// --- Finding the VM library ------------------------------------------------------------------

int FindJvmLibrary(QString& path, const QString& applicationFolder, const QString& configuredPath)
{
    const QString beside = QDir::cleanPath(applicationFolder + QStringLiteral("/../jre/lib/server/libjvm.so"));
    if (QFileInfo(beside).isFile()) {
        path = beside;
        return 0;
    }
    if (!configuredPath.isEmpty() && QFileInfo(configuredPath).isFile()) {
        path = configuredPath;
        return 0;
    }
    return JavaReportBridge::kNoVmLibrary;
}

int FindJvmLibrary(QString& path)
{
    TabWndApp* app = GetTabWndApp();
    if (!app)
        return JavaReportBridge::kNoVmLibrary;
    return FindJvmLibrary(path, QString(app->m_strAppFolder), QString(app->m_config.m_JVMPATH));
}

JavaReportBridge* GetJavaReportBridge()
{
    static JavaReportBridge bridge;
    return &bridge;
}

JavaReportBridge::~JavaReportBridge() { letGo(library); }

void JavaReportBridge::letGo(QLibrary* old)
{
    // A VM is never destroyed and its threads run code of its library to the end of the
    // process; even a failed creation may have started some. So a loaded VM library stays
    // loaded, and its object too (freeing it while loaded is not allowed). Only an object that
    // never loaded anything goes.
    if (old && !old->isLoaded())
        delete old;
}

// --- Starting --------------------------------------------------------------------------------

int JavaReportBridge::Start()
{
    TabWndApp* app = GetTabWndApp();
    if (!app)
        return kNoVmLibrary;
    return Start(app->m_config, QString(app->m_strAppFolder));
}

int JavaReportBridge::Start(const CT1AppConfig& configuration, const QString& applicationFolder)
{
    config = &configuration;
    if (started)
        return 0;
    appFolder = applicationFolder;
    classPath = configuration.m_JAVACLASSPATH;
    pdfFolder = configuration.m_PDFPATH;
    xmlFolder = configuration.m_XMLPATH;

    QString path;
    const int found = FindJvmLibrary(path, appFolder, QString(configuration.m_JVMPATH));
    if (found != 0)
        return found;
    QLibrary* previous = library;
    library = new QLibrary(path);
    letGo(previous);
    const int result = CreateJavaVM();
    if (result == 0)
        started = true;
    return result;
}

int JavaReportBridge::CreatedJavaVMs() const { return createdJavaVMs(library); }

int JavaReportBridge::createdJavaVMs(QLibrary* vmLibrary)
{
    if (!vmLibrary || !vmLibrary->isLoaded())
        return 0;
    auto getCreated = reinterpret_cast<GetCreatedVmsFn>(vmLibrary->resolve("JNI_GetCreatedJavaVMs"));
    if (!getCreated)
        return 0;
    JavaVM* vms[1] = {nullptr};
    jsize count = 0;
    if (getCreated(vms, 1, &count) != JNI_OK)
        return 0;
    return int(count);
}

int JavaReportBridge::CreateJavaVM()
{
    auto getDefaultArgs = reinterpret_cast<GetDefaultArgsFn>(library->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultArgs) {
        std::fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n", stderr);
        return kNoDefaultArgsEntry;
    }
    auto createVm = reinterpret_cast<CreateVmFn>(library->resolve("JNI_CreateJavaVM"));
    if (!createVm) {
        std::fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return kNoCreateEntry;
    }
    vmArgs.version = kJniVersion;
    if (getDefaultArgs(&vmArgs) != 0)
        return kVersionRefused;

    const QByteArray option = QByteArrayLiteral("-Djava.class.path=") + classPath.toUtf8();
    if (option.size() + 1 > kOptionBufferSize) {
        qWarning().noquote() << QStringLiteral("Java class path too long: %1 bytes").arg(option.size());
        return kClassPathTooLong;
    }
    std::memcpy(m_optionText, option.constData(), size_t(option.size()) + 1);

    // A process holds one VM for good. One that an earlier start created before it failed is
    // taken again, so that the start reports what is really wrong.
    JavaVM* existing = nullptr;
    jsize count = 0;
    auto getCreated = reinterpret_cast<GetCreatedVmsFn>(library->resolve("JNI_GetCreatedJavaVMs"));
    if (getCreated && getCreated(&existing, 1, &count) == JNI_OK && count > 0 && existing) {
        vm = existing;
        void* threadEnv = nullptr;
        jint attached = vm->GetEnv(&threadEnv, kJniVersion);
        if (attached == JNI_EDETACHED)
            attached = vm->AttachCurrentThread(&threadEnv, nullptr);
        if (attached != JNI_OK || !threadEnv)
            return kCreateFailed;
        env = static_cast<JNIEnv*>(threadEnv);
    } else {
        useUtf8FileNamesInVm();
        m_option.optionString = m_optionText;
        m_option.extraInfo = nullptr;
        vmArgs.version = kJniVersion;
        vmArgs.nOptions = 1;
        vmArgs.options = &m_option;
        vmArgs.ignoreUnrecognized = JNI_FALSE;
        void* threadEnv = nullptr;
        if (createVm(&vm, &threadEnv, &vmArgs) != JNI_OK) {
            vm = nullptr;
            env = nullptr;
            return kCreateFailed;
        }
        env = static_cast<JNIEnv*>(threadEnv);
    }
    return CheckReportMaker();
}

int JavaReportBridge::CheckReportMaker()
{
    LocalFrame frame(env);
    jclass maker = env->FindClass(kClassName);
    if (!maker) {
        clearLookupFailure(env);
        return kNoClass;
    }
    const struct {
        const char* name;
        const char* signature;
        int missing;
    } required[] = {
        {"<init>", "()V", kNoConstructor},
        {"do", "(Ljava/lang/String;)V", kNoPdfFolderMethod},
        {"if", "(Ljava/lang/String;)V", kNoXmlFolderMethod},
        {"a", "(Ljava/lang/String;)V", kNoOutputFolderMethod},
    };
    for (const auto& m : required) {
        if (!env->GetMethodID(maker, m.name, m.signature)) {
            clearLookupFailure(env);
            return m.missing;
        }
    }
    // Looked up as well; a report finds out for itself whether they are there.
    env->GetMethodID(maker, "for", "(Ljava/lang/String;)I");
    clearLookupFailure(env);
    env->GetMethodID(maker, "a", "(III)I");
    clearLookupFailure(env);
    return 0;
}

// --- One report ------------------------------------------------------------------------------

int JavaReportBridge::MakeReport(const QString& returnFile, int spouse, int mode, int category, int formInstance,
                                 int flags, QString& outputFolder, CString& pdfPath)
{
    if (!started || !env)
        return kCreateFailed;
    LocalFrame frame(env);
    if (!frame.ok())
        return kJavaException;

    jclass maker = env->FindClass(kClassName);
    if (!maker) {
        clearLookupFailure(env);
        return kNoClass;
    }
    const auto method = [this, maker](const char* name, const char* signature) {
        jmethodID id = env->GetMethodID(maker, name, signature);
        if (!id)
            clearLookupFailure(env);
        return id;
    };
    jmethodID init = method("<init>", "()V");
    if (!init)
        return kNoConstructor;
    jmethodID setPdfFolder = method("do", "(Ljava/lang/String;)V");
    if (!setPdfFolder)
        return kNoPdfFolderMethod;
    jmethodID setXmlFolder = method("if", "(Ljava/lang/String;)V");
    if (!setXmlFolder)
        return kNoXmlFolderMethod;
    jmethodID setOutputFolder = method("a", "(Ljava/lang/String;)V");
    if (!setOutputFolder)
        return kNoOutputFolderMethod;
    jmethodID writtenPath = method("a", "()Ljava/lang/String;");  // optional
    jmethodID setFlags = method("if", "(I)V");
    if (!setFlags)
        return kNoFlagsMethod;
    jmethodID read = method("for", "(Ljava/lang/String;)I");
    if (!read)
        return kNoReadMethod;
    jmethodID write = method("a", "(III)I");
    if (!write)
        return kNoWriteMethod;

    jobject report = env->NewObject(maker, init);
    if (takeException(env, "<init>") || !report)
        return kNoObject;
    jmethodID begin = method("if", "()V");
    if (!begin)
        return kNoBeginMethod;

    jstring pdf = javaString(env, pdfFolder);
    if (!pdf) {
        clearLookupFailure(env);
        return kNoPdfFolderText;
    }
    env->CallVoidMethod(report, setPdfFolder, pdf);
    if (takeException(env, "do"))
        return kJavaException;

    jstring xml = javaString(env, xmlFolder);
    if (!xml) {
        clearLookupFailure(env);
        return kNoXmlFolderText;
    }
    env->CallVoidMethod(report, setXmlFolder, xml);
    if (takeException(env, "if(String)"))
        return kJavaException;

    if (outputFolder.isEmpty() && config)
        outputFolder = config->m_RetPdfPath;
    jstring output = javaString(env, outputFolder);
    if (!output) {
        clearLookupFailure(env);
        return kJavaException;
    }
    env->CallVoidMethod(report, setOutputFolder, output);
    if (takeException(env, "a(String)"))
        return kJavaException;

    env->CallVoidMethod(report, setFlags, jint(flags));
    if (takeException(env, "if(int)"))
        return kJavaException;
    env->CallVoidMethod(report, begin);
    if (takeException(env, "if()"))
        return kJavaException;

    jmethodID layout = method("int", "()V");
    if (!layout)
        return kNoIntMethod;
    env->CallVoidMethod(report, layout);
    if (takeException(env, "int()"))
        return kJavaException;

    if (config && !config->m_bPrintHeader) {
        jmethodID noHeader = method("new", "()V");
        if (!noHeader)
            return kNoHeaderMethod;
        env->CallVoidMethod(report, noHeader);
        if (takeException(env, "new()"))
            return kJavaException;
    }

    jmethodID prepare = method("for", "()V");
    if (!prepare)
        return kNoForMethod;
    env->CallVoidMethod(report, prepare);
    if (takeException(env, "for()"))
        return kJavaException;

    if (mode != 0) {
        jmethodID setMode = method("a", "(I)V");
        if (!setMode)
            return kNoModeMethod;
        env->CallVoidMethod(report, setMode, jint(mode));
        if (takeException(env, "a(int)"))
            return kJavaException;
    }

    jstring file = javaString(env, returnFile);
    if (!file) {
        clearLookupFailure(env);
        return kNoReturnFileText;
    }
    const jint readResult = env->CallIntMethod(report, read, file);
    if (takeException(env, "for(String)"))
        return kJavaException;
    qInfo().noquote() << QStringLiteral("read data: %1").arg(readResult);
    if (readResult != 0 && readResult != 5166 && readResult != 5167)
        return kReadFailed;

    const jint writeResult = env->CallIntMethod(report, write, jint(spouse & 0xff), jint(category), jint(formInstance));
    if (takeException(env, "a(int,int,int)"))
        return kJavaException;
    qInfo().noquote() << QStringLiteral("write data: %1").arg(writeResult);
    if (writeResult != 0)
        return kWriteFailed;

    if (writtenPath) {
        auto written = static_cast<jstring>(env->CallObjectMethod(report, writtenPath));
        if (takeException(env, "a()"))
            return kJavaException;
        if (written) {
            const jchar* chars = env->GetStringChars(written, nullptr);
            if (chars) {
                const jsize length = env->GetStringLength(written);
                pdfPath = CString(QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), length));
                env->ReleaseStringChars(written, chars);
            }
        }
    }
    return 0;
}
