// The desktop's stand-in for the Java native interface: static methods by class, name and signature, and
// the native methods a Java class calls back.
#pragma once

#include "platform/CallRecord.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform
{

/// A Java value as it crosses the bridge: nothing (void), boolean (Z), int (I), long (J), double (D) or
/// string (Ljava/lang/String;).
using JavaValue = std::variant<std::monostate, bool, int, long long, double, std::string>;

/// A process-wide registry of Java static methods and of the native methods Java classes call. A method is
/// found only by its exact class, name and signature, as the Java native interface looks it up; the
/// arguments must match the signature's parameter letters. Thread-safe; methods run on the caller's thread
/// outside the registry's lock.
class JavaBridge
{
public:
    /// A static method's body.
    using StaticMethod = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    /// A native method without arguments or result, as the ad callbacks are.
    using NativeMethod = void (*)();

    /// One native method of a class.
    struct NativeMethodEntry
    {
        std::string name;
        std::string signature;
        NativeMethod function = nullptr;
    };

    static JavaBridge& getInstance();

    /// Adds or replaces a static method of `className`.
    void registerStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                              StaticMethod method);
    /// Removes every static method of `className`.
    void unregisterClass(const std::string& className);
    bool hasStaticMethod(const std::string& className, const std::string& name, const std::string& signature) const;

    /// Calls a static method. Empty when it cannot be found or the arguments do not fit its signature; then,
    /// when `logMissing` is set, an error naming the class and method is kept (see getErrors).
    std::optional<JavaValue> callStaticMethod(const std::string& className, const std::string& name,
                                              const std::string& signature, const std::vector<JavaValue>& args = {},
                                              bool logMissing = false);
    /// The boolean a "()Z"-style method returned; false when it is missing or returned something else.
    bool callStaticBooleanMethod(const std::string& className, const std::string& name, const std::string& signature,
                                 const std::vector<JavaValue>& args = {});
    /// The int a "()I"-style method returned; 0 when it is missing or returned something else.
    int callStaticIntMethod(const std::string& className, const std::string& name, const std::string& signature,
                            const std::vector<JavaValue>& args = {});

    /// Registers the native methods of a class (replacing those of the same name).
    void registerNatives(const std::string& className, const std::vector<NativeMethodEntry>& methods);
    /// Removes the native methods of a class.
    void unregisterNatives(const std::string& className);
    /// The Java side calling a native method; false when none is registered under that name and signature.
    bool callNative(const std::string& className, const std::string& name, const std::string& signature = "()V");

    /// The static calls made, found or not, as "Class.name(signature) args": the latest
    /// CallRecord::kDefaultCapacity of them.
    std::vector<std::string> getCalls() const;
    /// The errors kept for missing methods (the latest CallRecord::kDefaultCapacity).
    std::vector<std::string> getErrors() const;
    void clearRecords();
    /// Forgets every method and record (tests).
    void reset();

    /// True when `args` fit the parameter letters of `signature`.
    static bool argumentsMatch(const std::string& signature, const std::vector<JavaValue>& args);

private:
    JavaBridge() = default;
    static std::string key(const std::string& className, const std::string& name, const std::string& signature);

    mutable std::mutex m_mutex;
    std::map<std::string, StaticMethod> m_methods;
    std::map<std::string, NativeMethod> m_natives;
    CallRecord m_calls;
    CallRecord m_errors;
};

} // namespace platform
