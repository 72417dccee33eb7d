/*
 * Keeps two tables of functions under class name, method name and signature, so that calls made by
 * Java-style names run in this process, and records static calls as text. Functions are registered
 * first; callStaticMethod then finds one by the same three strings, checks the arguments against
 * the signature and runs it, while callNative serves the native table without arguments or
 * records. One mutex guards the tables and the records, and it is released before a found function
 * runs.
 */
#include "platform/JavaBridge.h"

#include <sstream>

namespace platform
{

namespace
{

// Strings get quotes, so the text "1" and the number 1 stay distinct in the call record.
std::string describe(const JavaValue& v)
{
    struct Visitor
    {
        std::string operator()(std::monostate) const { return "void"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long l) const { return std::to_string(l); }
        std::string operator()(double d) const
        {
            // The stream drops trailing zeros: 0.5 is recorded as 0.5, where std::to_string would
            // give 0.500000.
            std::ostringstream out;
            out << d;
            return out.str();
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(Visitor{}, v);
}

} // namespace

JavaBridge& JavaBridge::getInstance()
{
    static JavaBridge bridge;
    return bridge;
}

// The signature is part of the key, so overloads are separate entries: "Foo", "add" and "(I)V"
// give "Foo.add(I)V".
std::string JavaBridge::key(const std::string& className, const std::string& name, const std::string& signature)
{
    return className + "." + name + signature;
}

// Walks parameter letters and arguments side by side and ignores the return type. For
// "(ILjava/lang/String;)V" it takes an int, then a string, and stops at ')' with arg at 2. Types
// other than Z, I, J, D and String do not match, and nothing is widened: an int does not fit J.
bool JavaBridge::argumentsMatch(const std::string& signature, const std::vector<JavaValue>& args)
{
    if (signature.empty() || signature[0] != '(')
        return false;
    size_t i = 1;
    size_t arg = 0;
    while (i < signature.size() && signature[i] != ')')
    {
        if (arg >= args.size())
            return false;
        const JavaValue& v = args[arg++];
        const char letter = signature[i];
        if (letter == 'L')
        {
            const size_t end = signature.find(';', i);
            if (end == std::string::npos || signature.compare(i, end - i + 1, "Ljava/lang/String;") != 0 ||
                !std::holds_alternative<std::string>(v))
                return false;
            i = end + 1;
            continue;
        }
        const bool fits = (letter == 'Z' && std::holds_alternative<bool>(v)) ||
                          (letter == 'I' && std::holds_alternative<int>(v)) ||
                          (letter == 'J' && std::holds_alternative<long long>(v)) ||
                          (letter == 'D' && std::holds_alternative<double>(v));
        if (!fits)
            return false;
        ++i;
    }
    // A signature without ')' fails here, and so do arguments left over after the last parameter.
    return i < signature.size() && arg == args.size();
}

void JavaBridge::registerStaticMethod(const std::string& className, const std::string& name,
                                      const std::string& signature, StaticMethod method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Registering the same key again replaces the earlier function.
    m_methods[key(className, name, signature)] = std::move(method);
}

void JavaBridge::unregisterClass(const std::string& className)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The dot closes the class name, so removing "Foo" leaves the entries of "FooBar" alone.
    const std::string prefix = className + ".";
    for (auto it = m_methods.begin(); it != m_methods.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? m_methods.erase(it) : std::next(it);
}

bool JavaBridge::hasStaticMethod(const std::string& className, const std::string& name,
                                 const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_methods.count(key(className, name, signature)) != 0;
}

std::optional<JavaValue> JavaBridge::callStaticMethod(const std::string& className, const std::string& name,
                                                      const std::string& signature,
                                                      const std::vector<JavaValue>& args, bool logMissing)
{
    StaticMethod method;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string call = key(className, name, signature);
        for (const JavaValue& a : args)
            call += " " + describe(a);
        // Recorded before the lookup, so calls that find no method or do not fit its signature
        // show up too.
        m_calls.push(call);
        auto it = m_methods.find(key(className, name, signature));
        if (it == m_methods.end() || !argumentsMatch(signature, args))
        {
            if (logMissing)
                m_errors.push("Failed to find static method id of " + name + " in class " + className);
            return std::nullopt;
        }
        // Copied under the lock and run after it: the function may call back into the bridge,
        // which would deadlock on this non-recursive mutex, and its entry may be erased meanwhile.
        method = it->second;
    }
    return method(args);
}

bool JavaBridge::callStaticBooleanMethod(const std::string& className, const std::string& name,
                                         const std::string& signature, const std::vector<JavaValue>& args)
{
    auto result = callStaticMethod(className, name, signature, args);
    // A missing method, a void result and a result of another type all read as false.
    return result && std::holds_alternative<bool>(*result) && std::get<bool>(*result);
}

int JavaBridge::callStaticIntMethod(const std::string& className, const std::string& name,
                                    const std::string& signature, const std::vector<JavaValue>& args)
{
    auto result = callStaticMethod(className, name, signature, args);
    // Only an int counts; a long long result gives 0, just as a missing method does.
    return result && std::holds_alternative<int>(*result) ? std::get<int>(*result) : 0;
}

void JavaBridge::registerNatives(const std::string& className, const std::vector<NativeMethodEntry>& methods)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An entry without a function is skipped, which leaves an earlier registration under the same
    // key in place.
    for (const NativeMethodEntry& m : methods)
        if (m.function)
            m_natives[key(className, m.name, m.signature)] = m.function;
}

void JavaBridge::unregisterNatives(const std::string& className)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string prefix = className + ".";
    for (auto it = m_natives.begin(); it != m_natives.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? m_natives.erase(it) : std::next(it);
}

bool JavaBridge::callNative(const std::string& className, const std::string& name, const std::string& signature)
{
    NativeMethod fn = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_natives.find(key(className, name, signature));
        if (it == m_natives.end())
            return false;
        fn = it->second;
    }
    // Runs outside the lock for the same reason as in callStaticMethod. True means the function
    // was found and has returned; a missing one is reported only by the false result, not in
    // m_errors.
    fn();
    return true;
}

std::vector<std::string> JavaBridge::getCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls.list();
}

std::vector<std::string> JavaBridge::getErrors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors.list();
}

void JavaBridge::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    m_errors.clear();
}

// Drops the registrations along with the records, while clearRecords keeps them; calls find
// nothing until functions are registered again.
void JavaBridge::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_methods.clear();
    m_natives.clear();
    m_calls.clear();
    m_errors.clear();
}

} // namespace platform
