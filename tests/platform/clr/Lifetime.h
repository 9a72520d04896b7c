// Reference types that record their finalisation and destruction, for the runtime's tests.
#pragma once

#include <System/GC.h>
#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/ref.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace LifetimeTests {

// What happened to the objects of one test, in order ("finalize A", "destroy A").
struct Journal {
    std::vector<std::string> events;
    std::thread::id finalizerThread;
};

class IShape {
public:
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};

class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Follows the dispose pattern: Dispose() suppresses finalisation.
class Tracked : public System::Object, public System::IDisposable, public IShape, public INamed {
public:
    Tracked(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    ~Tracked() override { m_journal.events.push_back("destroy " + m_name); }

    void Dispose() override
    {
        m_journal.events.push_back("dispose " + m_name);
        System::GC::SuppressFinalize(this);
    }
    int Sides() const override { return 4; }
    std::string Name() const override { return m_name; }

    // Runs inside Finalize(), after the entry is written.
    std::function<void(Tracked&)> onFinalize;

protected:
    void Finalize() override
    {
        m_journal.events.push_back("finalize " + m_name);
        m_journal.finalizerThread = std::this_thread::get_id();
        if (onFinalize) {
            onFinalize(*this);
        }
    }

private:
    Journal& m_journal;
    std::string m_name;
};

class Derived final : public Tracked {
public:
    using Tracked::Tracked;
};

// Another class, unrelated to Tracked.
class Other final : public System::Object {};

} // namespace LifetimeTests
