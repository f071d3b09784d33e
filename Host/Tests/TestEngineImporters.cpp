/*
 * Runs automated import tasks through AssetTools in a started editor and checks which importer
 * takes a file and what a second import does to assets that are already there. A test writes a
 * model below the project's Models folder with WriteObj or WriteFbx, and Import runs a single task
 * on it and returns the record of that task. The re-import tests keep the object pointers from the
 * first import, import again, and compare pointers, messages and toast counts. Comparing pointers
 * tells a kept object from a replaced one, and the dirty flag tells whether a kept object was
 * changed.
 */
#include "EditorTestFixture.h"

#include <filesystem>
#include <string>

#include "AssetImportTask.h"
#include "AssetToolsModule.h"
#include "Engine/StaticMesh.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HostEngine.h"
#include "IAssetTools.h"
#include "Materials/Material.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Notifications/SNotificationList.h"

/** The engine's automated import of one file, as both of the plug-in's imports run it: replacing nothing. */
class EngineImporters : public FEditorTest
{
protected:
	// Models is set here once and stays the same when a test shuts the editor down and starts
	// another.
	void SetUp() override
	{
		FEditorTest::SetUp();
		StartEditor();
		Models = ProjectPath("Models");
	}

	// The narrow form of the path is read as UTF-8, so names beyond ASCII survive only where the
	// platform's narrow encoding is UTF-8. The converted text lives until the end of the
	// statement, so it is copied into an FString at once.
	static FString ToFString(const std::filesystem::path& Path)
	{
		return FString(UTF8_TO_TCHAR(Path.string().c_str()));
	}

	/** An OBJ with a triangle per named object, each with a material of its own name. */
	std::filesystem::path WriteObj(const std::string& Name, std::initializer_list<std::string> Objects) const
	{
		// The library name has to match the file written below: "crate.obj" refers to "crate.mtl".
		std::string Obj = "mtllib " + std::filesystem::path(Name).stem().string() + ".mtl\n";
		std::string Mtl;
		int NumVertices = 0;
		for (const std::string& Object : Objects)
		{
			Obj += "o " + Object + "\nv 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl M_" + Object + "\n";
			// OBJ faces count vertices from 1 and through the whole file, not per object. The
			// first object gets "f 1 2 3" and the second "f 4 5 6"; restarting at 1 would make
			// every face use the first triangle.
			Obj += "f " + std::to_string(NumVertices + 1) + " " + std::to_string(NumVertices + 2) + " " + std::to_string(NumVertices + 3) + "\n";
			Mtl += "newmtl M_" + Object + "\nKd 1 1 1\n";
			NumVertices += 3;
		}
		WriteFile(Models / Name, Obj);
		WriteFile(Models / (std::filesystem::path(Name).stem().string() + ".mtl"), Mtl);
		return Models / Name;
	}

	/** An FBX written from such an OBJ. */
	std::filesystem::path WriteFbx(const std::string& Name, std::initializer_list<std::string> Objects) const
	{
		// The source has a stem of its own, so "chair.fbx" comes from "chair_source.obj" and
		// "chair_source.mtl".
		const std::filesystem::path Source = WriteObj(std::filesystem::path(Name).stem().string() + "_source.obj", Objects);
		// A failed conversion marks the test as failed but still returns the path, because the
		// fatal ASSERT macros work only in functions that return void.
		EXPECT_TRUE(UE::Host::ConvertModelFile(ToFString(Source), ToFString(Models / Name)));
		return Models / Name;
	}

	/** Imports the file into the folder with an automated task that may not replace, and returns what was recorded. */
	static UE::Host::FImportTaskRecord Import(const std::filesystem::path& File, const FString& Folder, bool bSave = false)
	{
		// The strong pointer keeps the task from being garbage collected while the import runs;
		// the local array below does not protect it.
		const TStrongObjectPtr<UAssetImportTask> Task(NewObject<UAssetImportTask>(GetTransientPackage()));
		Task->Filename = ToFString(File);
		Task->DestinationPath = Folder;
		Task->bAutomated = true;
		Task->bSave = bSave;
		TArray<UAssetImportTask*> Tasks;
		Tasks.Add(Task.Get());
		FAssetToolsModule::GetModule().Get().ImportAssetTasks(Tasks);
		// A call submits one task, so the last record is its own. It is returned by value and
		// stays usable after later imports.
		return UE::Host::GetImportTasks().Last();
	}

	// Searches only objects in memory and loads nothing, so null can also mean an asset that
	// exists on disk but is not loaded. "/Game/Props/chair/chair.chair" splits into the package
	// "/Game/Props/chair/chair" and the object "chair".
	static UObject* FindAsset(const FString& ObjectPath)
	{
		FString PackageName;
		FString ObjectName;
		ObjectPath.Split(TEXT("."), &PackageName, &ObjectName);
		UPackage* Package = FindPackage(nullptr, *PackageName);
		return Package ? StaticFindObject(nullptr, Package, *ObjectName) : nullptr;
	}

	// Adds null for a path that is not found, so the result keeps the length and order of the
	// paths.
	static TArray<UObject*> FindAssets(const TArray<FString>& ObjectPaths)
	{
		TArray<UObject*> Objects;
		for (const FString& Path : ObjectPaths)
		{
			Objects.Add(FindAsset(Path));
		}
		return Objects;
	}

	static int32 NumNotifications()
	{
		return FSlateNotificationManager::Get().HostGetNotifications().Num();
	}

	std::filesystem::path Models;
};

TEST_F(EngineImporters, EachExtensionGoesToTheDefaultEditorsImporter)
{
	using UE::Host::EImporter;
	struct FCase
	{
		const char* File;
		EImporter Importer;
	};
	// The files hold plain text, so nothing can be imported and the record shows just the choice
	// of importer. "b.OBJ" covers an extension in capitals.
	const FCase Cases[] = {
		{ "a.fbx", EImporter::FbxFactory },
		{ "b.OBJ", EImporter::Interchange },
		{ "c.gltf", EImporter::Interchange },
		{ "d.glb", EImporter::Interchange },
		{ "e.abc", EImporter::AlembicFactory },
		{ "f.usd", EImporter::None },
		{ "g.usda", EImporter::None },
		{ "h.usdc", EImporter::None },
		{ "i.stl", EImporter::None },
		{ "j.ply", EImporter::None },
		{ "k.dae", EImporter::None },
		{ "l.3ds", EImporter::None },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		WriteFile(Models / Case.File, "not a model");
		// Toasts add up over the cases, so each case compares with its own starting count.
		const int32 NotificationsBefore = NumNotifications();
		const UE::Host::FImportTaskRecord Record = Import(Models / Case.File, TEXT("/Game/Formats"));
		EXPECT_EQ(Record.Importer, Case.Importer);
		EXPECT_TRUE(Record.ImportedObjectPaths.IsEmpty());
		// Only a file without an importer is refused by AssetTools itself, with a failure toast.
		EXPECT_EQ(NumNotifications(), NotificationsBefore + (Case.Importer == EImporter::None ? 1 : 0));
	}

	// A user who enables an importer plug-in for a format gets it read.
	UE::Host::EnableImporter(TEXT("PLY"));
	// This has to follow the loop, which expects no importer for the same "j.ply".
	EXPECT_EQ(Import(Models / "j.ply", TEXT("/Game/Formats")).Importer, EImporter::Interchange);
}

TEST_F(EngineImporters, FbxFactorySkipsAFileWhoseNameIsTakenSilentlyInOneRunAndAcross)
{
	const std::filesystem::path Chair = WriteFbx("chair.fbx", { "Seat" });
	// Saving leaves the package clean, so a dirty flag later can only come from the second import.
	// It also gives the next editor run a file to find.
	const UE::Host::FImportTaskRecord First = Import(Chair, TEXT("/Game/Props/chair"), true);
	ASSERT_EQ(First.ImportedObjectPaths, TArray<FString>{ TEXT("/Game/Props/chair/chair.chair") }) << "a single mesh takes the import name";
	UObject* Mesh = FindAsset(First.ImportedObjectPaths[0]);
	ASSERT_NE(Mesh, nullptr);
	EXPECT_NE(FindAsset(TEXT("/Game/Props/chair/M_Seat.M_Seat")), nullptr) << "its material lies beside it";

	const int32 NotificationsBefore = NumNotifications();
	const UE::Host::FImportTaskRecord Again = Import(Chair, TEXT("/Game/Props/chair"));
	EXPECT_TRUE(Again.ImportedObjectPaths.IsEmpty());
	EXPECT_TRUE(Again.Messages.IsEmpty()) << "nothing is logged";
	EXPECT_EQ(NumNotifications(), NotificationsBefore);
	EXPECT_EQ(FindAsset(First.ImportedObjectPaths[0]), Mesh);
	EXPECT_FALSE(Mesh->GetOutermost()->IsDirty()) << "the saved mesh is not touched";

	// The next editor run finds the saved asset on disk.
	Editor.reset();
	StartEditor();
	// The mesh is not in memory before the import, so the one found afterwards was loaded while
	// the import ran.
	ASSERT_EQ(FindAsset(First.ImportedObjectPaths[0]), nullptr);
	const UE::Host::FImportTaskRecord NextRun = Import(Chair, TEXT("/Game/Props/chair"));
	EXPECT_TRUE(NextRun.ImportedObjectPaths.IsEmpty());
	UObject* Loaded = FindAsset(First.ImportedObjectPaths[0]);
	ASSERT_NE(Loaded, nullptr);
	// Objects read from a package on disk carry this flag; a mesh newly built by the factory would
	// not.
	EXPECT_TRUE(Loaded->HasAnyFlags(RF_WasLoaded));
	EXPECT_FALSE(Loaded->GetOutermost()->IsDirty());
}

TEST_F(EngineImporters, FbxFactoryRebuildsTheMeshesOfAMultiMeshFileInPlace)
{
	const std::filesystem::path Crate = WriteFbx("crate.fbx", { "Body", "Lid" });
	const UE::Host::FImportTaskRecord First = Import(Crate, TEXT("/Game/Props/crate"), true);
	// With two meshes, each asset is named after the file and its object, "crate_Body" and
	// "crate_Lid", so none is called "crate".
	ASSERT_EQ(First.ImportedObjectPaths, (TArray<FString>{ TEXT("/Game/Props/crate/crate_Body.crate_Body"), TEXT("/Game/Props/crate/crate_Lid.crate_Lid") }));
	const TArray<UObject*> Meshes = FindAssets(First.ImportedObjectPaths);
	for (UObject* Mesh : Meshes)
	{
		ASSERT_NE(Mesh, nullptr);
		EXPECT_FALSE(Mesh->GetOutermost()->IsDirty());
	}

	// No asset has the file's base name, so the check before the factory misses the meshes.
	const UE::Host::FImportTaskRecord Again = Import(Crate, TEXT("/Game/Props/crate"));
	EXPECT_EQ(Again.ImportedObjectPaths, First.ImportedObjectPaths);
	EXPECT_EQ(FindAssets(Again.ImportedObjectPaths), Meshes) << "the same objects, rebuilt";
	for (UObject* Mesh : Meshes)
	{
		EXPECT_TRUE(Mesh->GetOutermost()->IsDirty()) << "changed although replacing is off";
	}
	EXPECT_TRUE(Again.Messages.IsEmpty());
}

TEST_F(EngineImporters, InterchangeSkipsEachExistingAssetAndSaysSo)
{
	const std::filesystem::path Crate = WriteObj("crate.obj", { "Body", "Lid" });
	const UE::Host::FImportTaskRecord First = Import(Crate, TEXT("/Game/Props/crate"));
	// Unlike the FBX meshes, these assets carry no file name in front, so each can be matched by
	// its own name on the next import.
	ASSERT_EQ(First.ImportedObjectPaths, (TArray<FString>{ TEXT("/Game/Props/crate/M_Body.M_Body"), TEXT("/Game/Props/crate/M_Lid.M_Lid"),
		TEXT("/Game/Props/crate/Body.Body"), TEXT("/Game/Props/crate/Lid.Lid") })) << "every asset its factories made, under its source name";
	const TArray<UObject*> Made = FindAssets(First.ImportedObjectPaths);

	const int32 NotificationsBefore = NumNotifications();
	const UE::Host::FImportTaskRecord Again = Import(Crate, TEXT("/Game/Props/crate"));
	EXPECT_TRUE(Again.ImportedObjectPaths.IsEmpty());
	TArray<FString> Expected;
	for (const TCHAR* Name : { TEXT("M_Body"), TEXT("M_Lid"), TEXT("Body"), TEXT("Lid") })
	{
		Expected.Add(FString::Printf(TEXT("The option bReplaceExisting is false, we are not overriding the asset named '%s'."), Name));
	}
	EXPECT_EQ(Again.Messages, Expected);
	// Four skipped assets give four messages but a single toast.
	ASSERT_EQ(NumNotifications(), NotificationsBefore + 1);
	EXPECT_EQ(FSlateNotificationManager::Get().HostGetNotifications().Last().Text.Get().ToString(), TEXT("There were issues with the import."));
	EXPECT_EQ(FindAssets(First.ImportedObjectPaths), Made);
}
