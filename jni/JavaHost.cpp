/*
 * Passes the engine's requests to static Java methods, each through a JavaCall that lives only for
 * that request. If the Java side lacks a method, the language falls back to English and a message
 * goes to the log.
 */
#include "jni/JavaHost.h"

#include "engine/base/Log.h"
#include "jni/JavaCall.h"

namespace {

constexpr const char* kHelperClass = "org/gfxcore/lib/GfxcoreHelper";

} // namespace

std::string JavaHost::languageCode()
{
    JavaCall call(vm_, kHelperClass, "getLanguageCode", "()Ljava/lang/String;");
    return call.invokeForText().value_or("en");
}

bool JavaHost::callStatic(const engine::HostCall& call)
{
    JavaCall java(vm_, call.className, call.method, call.signature);
    java.invoke(call.argument ? std::vector{*call.argument} : std::vector<std::string>());
    // Tells whether the method was found, not whether it succeeded: one that threw still gives
    // true.
    return java.exists();
}

void JavaHost::showMessageBox(const std::string& title, const std::string& message)
{
    JavaCall call(vm_, kHelperClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V");
    call.invoke({title, message});
    if (!call.exists())
        engine::logLine("%s: %s", title.c_str(), message.c_str());
}
