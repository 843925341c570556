#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

// A static Java method that takes strings and returns an object or nothing. Whether it is missing or throws,
// no exception is left pending, and the local references made for it go when this does.
class JavaCall {
public:
    JavaCall(JavaVM* vm, const std::string& className, const std::string& method,
             const std::string& signature);
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;
    ~JavaCall();

    bool exists() const { return method_ != nullptr; }
    // These do nothing, and give nothing, for a method that is missing.
    jobject invoke(const std::vector<std::string>& arguments);
    std::optional<std::string> invokeForText();

private:
    std::string name_;
    bool returnsObject_;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

// In UTF-8; nothing for null.
std::optional<std::string> textOf(JNIEnv* env, jstring string);
