#pragma once
// Sets a Java system property in a running VM, so that a test can steer the report maker
// stand-in (it reads its properties at every call) without a VM of its own.
#include <QString>
#include <jni.h>

inline bool setJavaSystemProperty(JNIEnv* env, const QString& name, const QString& value)
{
    if (!env || env->PushLocalFrame(8) != 0)
        return false;
    bool done = false;
    if (jclass system = env->FindClass("java/lang/System")) {
        const bool clear = value.isEmpty();
        jmethodID set = env->GetStaticMethodID(
            system, clear ? "clearProperty" : "setProperty",
            clear ? "(Ljava/lang/String;)Ljava/lang/String;" : "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        jstring key = env->NewString(reinterpret_cast<const jchar*>(name.utf16()), name.size());
        jstring text = env->NewString(reinterpret_cast<const jchar*>(value.utf16()), value.size());
        if (set && key && text) {
            if (value.isEmpty())
                env->CallStaticObjectMethod(system, set, key);
            else
                env->CallStaticObjectMethod(system, set, key, text);
            done = !env->ExceptionCheck();
        }
    }
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return done;
}
