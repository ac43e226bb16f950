/*
 * Loads the built plug-ins into a test host and checks what the loader depends on: the order of
 * the records, the single exported function, and objects that work both on a boss and without one.
 * One table of expected IDs drives the first three tests. The last test feeds the loader broken
 * libraries and then a good one, to show that a failed load leaves the host usable.
 */
#include "akshiv/IAKVFacade.h"
#include "plugins/Blank.h"
#include "support/TestHost.h"

namespace {

struct PlugInCase {
    std::string name;
    uint32_t range;
    /// The low bytes of the implementation IDs, in the order in which the plug-in builds its records.
    std::vector<uint32_t> built;
};

// The host receives the records from the end of a list to its start: akshiv's ends in 0x2a, 0x2b,
// so 0x155b2b arrives first.
const PlugInCase kPlugIns[] = {
    {"akshiv", 0x155b00, {0x04, 0x03, 0x06, 0x05, 0x34, 0x1a, 0x19, 0x17, 0x16, 0x1e, 0x1d,
                          0x15, 0x14, 0x1c, 0x1b, 0x2e, 0x2d, 0x26, 0x25, 0x29, 0x28, 0x24,
                          0x23, 0x18, 0x20, 0x1f, 0x22, 0x21, 0x30, 0x2f, 0x2a, 0x2b}},
    {"utilvane", 0x155400, {0x18, 0x02, 0x03, 0x07, 0x0f, 0x11, 0x0a, 0x13, 0x16, 0x04, 0x06,
                            0x01, 0x0e, 0x10, 0x12, 0x14, 0x15, 0x17, 0x0b, 0x08, 0x09}},
    {"uivane", 0xe1000, {0x41, 0x40}},
};

TEST(Loader, ReceivesEachPlugInsRecordsInReverseAndLearnsItsFile)
{
    TestHost host;
    for (const auto& [name, range, built] : kPlugIns) {
        const LoadedPlugIn& plugIn = host.plugIns.Load(Built(name + ".so"));
        std::vector<uint32_t> reversed;
        // Inserting at the front turns the received order back into the order of building, and
        // subtracting the range leaves the low byte.
        for (const FactoryRecord& record : plugIn.records)
            reversed.insert(reversed.begin(), record.id.Number() - range);
        EXPECT_EQ(reversed, built) << name;
        EXPECT_EQ(plugIn.object->GetResourceFile(), Built(name + ".so"));
    }
}

TEST(Loader, EachLibraryExportsGetPlugInAlone)
{
    for (const PlugInCase& plugIn : kPlugIns) {
        const auto symbols =
            RunProgram({"nm", "--dynamic", "--defined-only", "--just-symbols", Built(plugIn.name + ".so")});
        // The whole output is compared, so one more exported symbol in a library fails the test.
        EXPECT_EQ(symbols.out, "GetPlugIn\n") << plugIn.name << symbols.err;
    }
}

TEST(Loader, EveryRecordIsOnABossAndStandsWithoutOne)
{
    TestHost host;
    for (const PlugInCase& plugInCase : kPlugIns) {
        const LoadedPlugIn& plugIn = host.plugIns.Load(Built(plugInCase.name + ".so"));
        std::set<ImplementationID> onBosses;
        // A record may serve a boss of the plug-in's own or an addition to another boss; both
        // count as used.
        for (const auto bosses : {plugIn.GetDeclarations().bosses, plugIn.GetDeclarations().bossAdditions}) {
            for (const BossDeclaration& declared : bosses) {
                const BossPtr boss = host.objects.Create(declared.id);
                for (const auto& [iid, implementation] : declared.bindings) {
                    const auto object = Query<IPMUnknown>(boss, iid);
                    // Interface 0x132 leads back to the boss, which proves that the object was
                    // attached to the right one.
                    EXPECT_EQ(Query<IPMUnknown>(object, PMIID{0x132}).get(), boss.get());
                    onBosses.insert(implementation);
                }
            }
        }

        for (const FactoryRecord& record : plugIn.records) {
            EXPECT_TRUE(onBosses.contains(record.id)) << Hex(record.id);
            // Without memory to build in, a record must return nil.
            EXPECT_EQ(record.create(nullptr, nullptr), nullptr);

            std::vector<std::byte> memory(record.size());
            // An object built without a boss has nobody to count its references. AddRef and
            // Release must cope with that and must not free it, since the memory belongs to the
            // vector and destroy follows.
            const IPMUnknown* const orphan = record.create(memory.data(), nullptr);
            orphan->AddRef();
            orphan->Release();
            EXPECT_EQ(orphan->QueryInterface(PMIID{0x132}), nullptr);
            record.destroy(memory.data());
        }
    }
}

TEST(Loader, NamesTheFileAndTheCauseAndStaysUsable)
{
    // Each library is paired with the cause that its error must name, next to the file.
    const std::pair<std::string, std::string> cases[] = {
        {"absent.so", "No such file"},
        {"libsdk.so", "does not export GetPlugIn"},
        {"duplicate_record.so", "duplicate implementation ID 0xbad01"},
        {"missing_record.so", "implementation 0xbad02, which has no record"},
    };

    // One host takes all the failures, so that anything they left behind could disturb the load
    // that follows.
    TestHost host;
    for (const auto& [file, cause] : cases) {
        EXPECT_THAT([&] { host.plugIns.Load(Built(file)); },
                    testing::ThrowsMessage<LoadError>(testing::AllOf(HasSubstr(file), HasSubstr(cause))));
    }

    EXPECT_EQ(host.plugIns.Load(Built("akshiv.so")).records.size(), 32U);
    // A second load of the same library is refused, and the first one goes on serving its facade.
    EXPECT_THROW(host.plugIns.Load(Built("akshiv.so")), LoadError);
    EXPECT_TRUE(QueryUtility<IAKVFacade>());
    EXPECT_EQ(UtilsBoss::QueryUtils(kBlankIID), nullptr);
}

}  // namespace
