/*
 * Makes one call into Java through JNI. The constructor opens a frame for local references and
 * looks up the class and the method, invoke converts the arguments and calls, and the destructor
 * closes the frame. An object that invoke returns is therefore valid only while its JavaCall
 * lives. The JNIEnv belongs to the thread that made the JavaCall, so all of this must stay on that
 * thread.
 */
#include "jni/JavaCall.h"

#include "engine/base/Log.h"

namespace {

constexpr int kLocalReferences = 16;

// True if there was an exception to clear.
bool clearException(JNIEnv* env)
{
    const bool pending = env->ExceptionCheck() == JNI_TRUE;
    env->ExceptionClear();
    return pending;
}

} // namespace

JavaCall::JavaCall(JavaVM* vm, const std::string& className, const std::string& method,
                   const std::string& signature)
    : name_(className + "." + method), returnsObject_(signature.ends_with(';'))
{
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the VM; the method then stays null and exists() is
    // false.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        return;
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        // Set only once the frame is open, because the destructor pops a frame whenever this is
        // set.
        env_ = env;
        class_ = env->FindClass(className.c_str());
    }
    if (class_)
        method_ = env->GetStaticMethodID(class_, method.c_str(), signature.c_str());
    // A failed lookup leaves an exception pending, with which most JNI functions must not be
    // called.
    clearException(env);
}

JavaCall::~JavaCall()
{
    if (env_)
        env_->PopLocalFrame(nullptr);
}

jobject JavaCall::invoke(const std::vector<std::string>& arguments)
{
    if (!exists())
        return nullptr;
    std::vector<jvalue> values(arguments.size());
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        values[index].l = env_->NewStringUTF(arguments[index].c_str());
        if (clearException(env_))
            return nullptr;
    }
    jobject result = nullptr;
    // The signature's last character decides: "()Ljava/lang/String;" returns an object, while one
    // ending in "V" returns nothing.
    if (returnsObject_)
        result = env_->CallStaticObjectMethodA(class_, method_, values.data());
    else
        env_->CallStaticVoidMethodA(class_, method_, values.data());
    if (!clearException(env_))
        return result;
    engine::logLine("The host's %s threw an exception, which is ignored", name_.c_str());
    return nullptr;
}

std::optional<std::string> JavaCall::invokeForText()
{
    return textOf(env_, static_cast<jstring>(invoke({})));
}

// JNI's own "UTF" differs from UTF-8 for some letters, which would spoil a folder's name.
std::optional<std::string> textOf(JNIEnv* env, jstring string)
{
    if (!string)
        return std::nullopt;
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    // Each step is skipped if the one before it failed, so the single check below covers them all.
    jstring encoding = getBytes ? env->NewStringUTF("UTF-8") : nullptr;
    auto* bytes =
        static_cast<jbyteArray>(encoding ? env->CallObjectMethod(string, getBytes, encoding) : nullptr);
    if (clearException(env) || !bytes)
        return std::nullopt;
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}
