#include "host/scripting/Scripting.h"
#include "host/graphics/Snapshot.h"
#include "support/Exports.h"
#include "support/Layout.h"

namespace {

ScriptData Text(const std::string& text)
{
    return ScriptData(PMString(text));
}

ScriptData List(K2Vector<ScriptData> items)
{
    return ScriptData(std::move(items));
}

ScriptID Code(const char (&code)[5])
{
    return ScriptID(FourCharCode(code));
}

PMString TextIn(const ScriptData& value)
{
    PMString text("no text");
    value.GetPMString(text);
    return text;
}

struct Scene : Layout {
    /// The provider keeps the object alive.
    IScript& Object(std::string_view accessor) const { return *app.Read(app, accessor).Object(); }

    ResultCode Export(std::string_view method, const std::optional<ScriptData>& argument) const
    {
        return app.Call(exporter, method, argument).result;
    }

    Scripting& app = Scripting::Of(*this);
    IScript& exporter = Object("exportUtils");
    ScriptData path = Text(folder.Path("out"));
};

struct Scripts : testing::Test, Scene {
    RepresentScriptProvider& Provider(ClassID boss)
    {
        const ScriptObjectDeclaration type{.provider = boss};
        return *app.ProviderOf(&type);
    }

    InterfacePtr<ScriptRequest> RequestFor(ScriptRequest::Kind kind, ScriptID element)
    {
        auto request = objects.Make<ScriptRequest>(kScriptRequestBoss);
        request->kind = kind;
        request->element = ScriptInfo::BaseScriptInfo(element);
        return request;
    }
};

TEST_F(Scripts, EachObjectHasItsCodesNameGreetingAndIdentity)
{
    const struct {
        const char* accessor;
        uint32_t implementation;
        ScriptID type, property;
        const char* name;
        ScriptID method;
        const char* reply;
    } rows[] = {
        {"kytUtils", 0x155401, Code("KTPR"), Code("pKwt"), "kytObj", Code("espk"), "KYTUtils"},
        {"docUtils", 0x15540e, Code("KTDU"), Code("pDut"), "kytdocObj", Code("eDut"), "KYTDocUtils"},
        {"exportUtils", 0x155410, Code("KTEU"), Code("pE01"), "ExportUtilsObj", {}, nullptr},
        {"pageItemUtils", 0x155412, Code("KTIU"), Code("pIut"), "kytpageitemObj", Code("eIut"),
         "KYTPageItemUtils"},
        {"pageUtils", 0x155414, Code("KPUI"), Code("pP01"), "PageUtilsObj", Code("eP01"), "PageUtils"},
        {"spreadUtils", 0x155415, Code("KTSP"), Code("pS01"), "SpreadUtilsObj", Code("eS01"), "SpreadUtils"},
        {"styleUtils", 0x155417, Code("KTSU"), Code("pSut"), "StyleObj", Code("eSut"), "StyleUtils"},
        {"textUtils", 0x15540b, Code("KTTU"), Code("pTut"), "TextObj", Code("eTut"), "TextUtils"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.accessor);
        const auto& declared = *plugIns.FindDeclared(&Declarations::scriptObjects, [&](const auto& type) {
            return type.accessorName == row.accessor;
        });
        EXPECT_EQ(declared.accessor, row.property);
        EXPECT_EQ(objects.catalogue.classes.at(declared.provider)[0].record.id.Number(), row.implementation);

        IScript& object = Object(row.accessor);
        EXPECT_EQ(&Object(row.accessor), &object);
        EXPECT_EQ(Boss::Of(&object)->GetClass(), ClassID{0x155404});
        EXPECT_EQ(InterfacePtr(object.QueryParent(IScript::kIID, {})).get(), &app);
        object.ProbeObjectType(1, 2);
        const ScriptObject specifier = object.GetNameSpecifier({});
        EXPECT_EQ(TextIn(specifier.value).Utf8(), row.name);
        EXPECT_EQ(specifier.type, row.type);
        EXPECT_EQ(specifier.form, ScriptID{0x6e616d65});
        EXPECT_THAT(specifier.further, IsEmpty());

        const PMString greeting = TextIn(app.Read(object, "greeting").value.value());
        EXPECT_EQ(greeting.Utf8(), "Hello back to you");
        EXPECT_FALSE(greeting.IsTranslatable());
        EXPECT_EQ(app.FindMember(object, "greeting")->id, Code("pRsp"));

        const auto call = RequestFor(ScriptRequest::Kind::kCall, row.method);
        RepresentScriptProvider& provider = Provider(declared.provider);
        EXPECT_EQ(provider.HandleMethod(row.method, call.get(), &object),
                  row.reply ? 0 : kUnknownScriptElement);
        EXPECT_EQ(provider.HandleMethod(Code("eXXX"), call.get(), &object), kUnknownScriptElement);
        EXPECT_EQ(provider.AccessProperty(Code("pXXX"), call.get(), &object), kUnknownScriptElement);
        if (row.reply) {
            EXPECT_EQ(TextIn(app.Call(object, "identify").value.value()).Utf8(), row.reply);
        }
    }

    for (const auto& [method, code, parameter] : {std::tuple{"exportDocument", Code("eE01"), Code("pE02")},
                                                  {"exportPageAsJPEG", Code("eE02"), Code("pE03")},
                                                  {"runOutputCommands", Code("eE03"), Code("pE04")}}) {
        EXPECT_EQ(app.FindMember(exporter, method)->id, code);
        EXPECT_EQ(app.FindMember(exporter, method)->parameter.id, parameter);
    }
}

TEST_F(Scripts, TheWrongKindOfRequestIsRefusedAndMakesNoObject)
{
    const auto requests = RequestsOf([&] { EXPECT_EQ(app.Write(app, "docUtils", Text("x")).result, 1); });
    EXPECT_THAT(requests, IsEmpty());
    const ScriptReply written = app.Write(Object("docUtils"), "greeting", Text("x"));
    EXPECT_EQ(written.result, 1);
    EXPECT_FALSE(written.value);

    const auto read = RequestFor(ScriptRequest::Kind::kRead, Code("eDut"));
    EXPECT_EQ(Provider(kKTWDocProviderBoss).HandleMethod(Code("eDut"), read.get(), &app), 1);
    EXPECT_FALSE(read->answer);
}

TEST_F(Scripts, AnyNameOrPositionFindsTheObjectWhichOnlyTheAccessorLabels)
{
    EXPECT_EQ(app.FindByName("DocUtils", ScriptData(5)).result, 1);
    IScript* const object = app.FindByName("DocUtils", Text("anything")).Object();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(app.FindByName("DocUtils", Text("")).Object(), object);
    EXPECT_EQ(app.FindAt("DocUtils", -9).Object(), object);
    EXPECT_EQ(app.Count("DocUtils"), 1);
    EXPECT_EQ(object->GetStoredObjectType({}), ScriptID());
    EXPECT_EQ(TextIn(object->GetNameSpecifier({}).value), PMString());

    EXPECT_EQ(&Object("docUtils"), object);
    EXPECT_EQ(object->GetStoredObjectType({}), Code("KTDU"));
    Query<IStringData>(object, PMIID{0x155409})->Set(PMString("changed"));
    EXPECT_EQ(TextIn(Object("docUtils").GetNameSpecifier({}).value).Utf8(), "kytdocObj")
        << "every read writes it";

    monitor.watcher = [](const Request&) { return false; };
    EXPECT_EQ(object->GetStoredObjectType({}), ScriptID());
    EXPECT_EQ(TextIn(object->GetNameSpecifier({}).value), PMString());
}

TEST_F(Scripts, ALookupNeedsARequestAParentAndTheProvidersOwnType)
{
    const auto own = RequestFor(ScriptRequest::Kind::kLookUp, Code("KTDU"));
    const auto other = RequestFor(ScriptRequest::Kind::kLookUp, Code("KTTU"));
    own->value = other->value = Text("x");
    RepresentScriptProvider& provider = Provider(kKTWDocProviderBoss);

    const std::pair<IScriptRequestData*, IScript*> cases[] = {
        {nullptr, &app}, {own.get(), nullptr}, {other.get(), &app}};
    for (const auto& [request, parent] : cases) {
        ScriptObjectList found;
        EXPECT_EQ(provider.FindObjectByName(request, parent), 1);
        EXPECT_EQ(provider.CountRepresentedObjects(request, parent), 0);
        EXPECT_EQ(provider.AppendRepresentedObject(request, parent, 0, found), 1);
        EXPECT_THAT(found, IsEmpty());
    }
}

TEST_F(Scripts, AnObjectIsTriedForAgainAndOutlivesItsProvider)
{
    Refuse(UsingUtility<IScriptingUtility>());
    EXPECT_EQ(app.Read(app, "textUtils").result, 1);
    monitor.watcher = nullptr;
    const auto held = Share(&Object("textUtils"));
    app.DropProviders();
    EXPECT_EQ(held->GetStoredObjectType({}), Code("KTTU"));
}

TEST_F(Scripts, TheFrontDocumentsPageIsExportedWithTheFlagsThatCanBeRead)
{
    const UIDRef front = NewDoc(3, 30, 40);
    docUtils->OpenLayoutWindow(front);
    InterfacePtr<Snapshot> snapshot;
    monitor.objectWatcher = [&](Boss& boss) {
        if (auto* const taken = dynamic_cast<Snapshot*>(boss.Find<ISnapshot>()))
            snapshot = Share(taken);
    };

    for (const auto& [flags, read] : {std::pair{Text("6"), 6}, {Text("x"), 0}, {ScriptData(6), 0}}) {
        ASSERT_EQ(Export("exportPageAsJPEG", List({path, Text("2"), flags, ScriptData()})), 0);
        EXPECT_EQ(snapshot->settings.item, front.WithUID(AllPages(ContentOf(front))[2]));
        EXPECT_EQ(snapshot->settings.flags, read);
        EXPECT_THAT(snapshot->options, ElementsAre(0, 2));
    }
    EXPECT_EQ(PictureSize(folder.Path("out")), std::pair(30, 40));
}

TEST_F(Scripts, AFailedSaveDoesNotSpoilTheNextRequest)
{
    const IDFile nowhere = File("absent/a.json");
    ASSERT_EQ(docUtils->SaveDocumentAs(doc, &nowhere, 0), kFileError);
    EXPECT_EQ(Export("exportDocument", path), 0);
}

TEST_F(Scripts, AnExportThatDoesNotHappenIsAnsweredWithWhy)
{
    const ScriptData zero = Text("0"), integer(0), nowhere = Text(folder.Path("absent/out"));
    const std::tuple<const char*, std::optional<ScriptData>, ResultCode> cases[] = {
        {"exportDocument", std::nullopt, kMissingScriptParameter},
        {"exportDocument", integer, kWrongKindOfScriptValue},
        {"exportDocument", nowhere, kFileError},
        {"runOutputCommands", std::nullopt, kMissingScriptParameter},
        {"runOutputCommands", List({path}), kWrongKindOfScriptValue},
        {"runOutputCommands", nowhere, kFileError},
        {"exportPageAsJPEG", std::nullopt, kMissingScriptParameter},
        {"exportPageAsJPEG", path, kWrongKindOfScriptValue},
        {"exportPageAsJPEG", List({path, zero, zero}), 1},
        {"exportPageAsJPEG", List({integer, zero, zero, zero}), kWrongKindOfScriptValue},
        {"exportPageAsJPEG", List({path, integer, zero, zero}), kWrongKindOfScriptValue},
        {"exportPageAsJPEG", List({path, Text("one"), zero, zero}), 1},
        {"exportPageAsJPEG", List({path, Text("3"), zero, zero}), 1},
    };
    for (const auto& [method, argument, result] : cases)
        EXPECT_EQ(Export(method, argument), result) << method;

    docUtils->CloseDocument(doc, false);
    EXPECT_EQ(Export("exportDocument", path), 1);
    EXPECT_EQ(Export("runOutputCommands", path), 1);
    EXPECT_EQ(Export("exportPageAsJPEG", List({path, zero, zero, zero})), 1);
    EXPECT_FALSE(folder.Has("out"));
}

Outcome Found(const ScriptReply& reply)
{
    return {reply.result, reply.Object() != nullptr};
}

TEST(FailureSweep, ScriptProviders)
{
    const Request type{Request::Kind::kQuery, 0x155408}, name{Request::Kind::kQuery, 0x155409};
    // clang-format off
    Sweep<Scene>({
        {"accessor", [](Scene& s) { return Found(s.app.Read(s.app, "docUtils")); }, {type, name}},
        {"general accessor", [](Scene& s) { return Found(s.app.Read(s.app, "kytUtils")); },
            {type, name, Querying<IScriptProxyData>(), HandingOut<IApplication>()}},
        {"by name", [](Scene& s) { return Found(s.app.FindByName("PageUtils", Text("x"))); }},
        {"by position", [](Scene& s) { return Found(s.app.FindAt("StyleUtils", 0)); }},
        {"exportDocument", [](Scene& s) { return Outcome{s.Export("exportDocument", s.path), s.folder.Has("out")}; }},
        {"exportPageAsJPEG", [](Scene& s) { return Outcome{
            s.Export("exportPageAsJPEG", List({s.path, Text("0"), {}, {}})), s.folder.Has("out")}; }},
        {"runOutputCommands", [](Scene& s) { return Outcome{
            s.Export("runOutputCommands", s.path), s.folder.Has("out")}; }},
    });
    // clang-format on
}

}  // namespace
