/*
 * Runs model files through the import panel's preview and checks what the importer made, what the
 * preview scene and the panel show, and what stays alive afterwards. A test writes its files into
 * the library, directly or converted from Sources, and Preview then selects a row, switches the
 * preview on if needed and pumps the frame in which the import runs. The checks start from that
 * import's task record, whose destination path and name lead to the live objects, and from the
 * components in the viewport's preview scene. LastTask gives the newest record, so its values must
 * be read or copied before another preview or import.
 */
#include "ImportPanelTest.h"

#include <filesystem>
#include <string>

#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EditorViewportClient.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HostEngine.h"
#include "Materials/Material.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PreviewScene.h"
#include "SVelquorinPreviewViewport.h"
#include "UObject/Package.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Notifications/SNotificationList.h"

using namespace Velquorin::TestKit;

namespace
{
	const TCHAR* const NoPreviewText = TEXT("No preview is available for this file format.");

	/** Two triangles in ASCII STL: a file Assimp reads, for which the default editor has no importer. */
	const char* const QuadStl =
		"solid quad\n"
		" facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex 1 1 0\n  endloop\n endfacet\n"
		" facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 1 0\n   vertex 0 1 0\n  endloop\n endfacet\n"
		"endsolid quad\n";

	/**
	 * A skinned quad in glTF: one mesh of two sections, the first with the material "Skin" and its base colour
	 * skin_albedo.png, the second with "Cloth"; two bones and one take, "Wave", that moves the second.
	 */
	const char* const HeroGltf = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1]}], "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Root", "children": [2]}, {"name": "Bone", "translation": [0, 1, 0]}], "skins": [{"joints": [1, 2], "inverseBindMatrices": 5}], "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}, {"name": "Cloth"}], "textures": [{"source": 0}], "images": [{"uri": "skin_albedo.png"}], "meshes": [{"name": "Body", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 3, "material": 0}, {"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 4, "material": 1}]}], "animations": [{"name": "Wave", "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}], "samplers": [{"input": 6, "output": 7}]}], "buffers": [{"byteLength": 304, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAACAPwAAgD8AAAAAAAEAAAABAAAAAQAAAAEAAAAAAD8AAAA/AAAAAAAAAAAAAAA/AAAAPwAAAAAAAAAAAAAAPwAAAD8AAAAAAAAAAAAAAD8AAAA/AAAAAAAAAAAAAAEAAgAAAAEAAwACAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAACAPwAAAAAAAIA/AAAAAAAAAAAAAABAAAAAAA=="}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]}, {"bufferView": 1, "componentType": 5121, "count": 4, "type": "VEC4"}, {"bufferView": 2, "componentType": 5126, "count": 4, "type": "VEC4"}, {"bufferView": 3, "componentType": 5123, "count": 3, "type": "SCALAR"}, {"bufferView": 4, "componentType": 5123, "count": 3, "type": "SCALAR"}, {"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"}, {"bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]}, {"bufferView": 7, "componentType": 5126, "count": 2, "type": "VEC3"}], "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 16}, {"buffer": 0, "byteOffset": 64, "byteLength": 64}, {"buffer": 0, "byteOffset": 128, "byteLength": 8}, {"buffer": 0, "byteOffset": 136, "byteLength": 8}, {"buffer": 0, "byteOffset": 144, "byteLength": 128}, {"buffer": 0, "byteOffset": 272, "byteLength": 8}, {"buffer": 0, "byteOffset": 280, "byteLength": 24}]})";
}

/** Previews of real model files, read by the importers a default 5.4 editor has. */
class PreviewFormats : public FImportPanelTest
{
protected:
	// The base class sets up first, because the viewport is looked up inside Window. If the
	// viewport is missing, the fatal assertion here makes GoogleTest skip the test body, so the
	// tests and helpers use Viewport without checking it.
	void SetUp() override
	{
		FImportPanelTest::SetUp();
		Sources = ProjectPath("Sources");
		Viewport = FindWidgetOfType<SVelquorinPreviewViewport>(Window.ToSharedRef(), TEXT("SVelquorinPreviewViewport"));
		ASSERT_TRUE(Viewport.IsValid());
	}

	void TearDown() override
	{
		// Released before the base class tears down, so that this reference does not keep the
		// widget alive beyond that.
		Viewport.Reset();
		FImportPanelTest::TearDown();
	}

	/** An OBJ of one object per entry of Objects, each a triangle per material named, with the materials' texture files beside it. */
	void WriteObj(const std::filesystem::path& Path, const std::vector<std::vector<std::string>>& Objects, const std::string& Texture = std::string()) const
	{
		// The material file is named after the stem alone, so two OBJ files in one folder need
		// different stems, or the second overwrites the first one's materials.
		const std::string MaterialFile = Path.stem().string() + ".mtl";
		std::string Obj = "mtllib " + MaterialFile + "\n";
		std::string Mtl;
		// Names already defined in the material file. A material used by several objects gets one
		// newmtl entry: Wood in both parts of crate.obj is written once.
		std::vector<std::string> Written;
		// Never reset between objects, because OBJ face indices start at 1 and count through the
		// whole file. For { Wood, Metal }, { Wood } the faces are 1 2 3, 4 5 6 and 7 8 9.
		int NumVertices = 0;
		for (size_t Index = 0; Index < Objects.size(); ++Index)
		{
			Obj += "o Part" + std::to_string(Index + 1) + "\n";
			for (const std::string& Material : Objects[Index])
			{
				// The third vertex takes its height from the object's index, so Part1 ends at 1 1
				// 0 and Part2 at 1 1 1. Triangles within one object have the same corners and
				// differ only in material.
				Obj += "v 0 0 0\nv 1 0 0\nv 1 1 " + std::to_string(Index) + "\nusemtl " + Material + "\n";
				Obj += "f " + std::to_string(NumVertices + 1) + " " + std::to_string(NumVertices + 2) + " " + std::to_string(NumVertices + 3) + "\n";
				NumVertices += 3;
				if (std::find(Written.begin(), Written.end(), Material) == Written.end())
				{
					Written.push_back(Material);
					Mtl += "newmtl " + Material + "\nKd 0.8 0.8 0.8\n" + (Texture.empty() ? std::string() : "map_Kd " + Texture + "\n");
				}
			}
		}
		WriteFile(Path, Obj);
		WriteFile(Path.parent_path() / MaterialFile, Mtl);
		if (!Texture.empty())
		{
			// The file holds the text "png" and no image data, so a test can rely on the texture's
			// name but not on its pixels.
			WriteFile(Path.parent_path() / Texture, "png");
		}
	}

	/** Writes the source into Sources and the library's model from it, in the format of Name's extension. */
	void Convert(const std::string& SourceName, const std::string& Name) const
	{
		// Reads the source from Sources, so the caller must have written it there before. A failed
		// assertion leaves only this helper; the calling test is marked as failed but runs on
		// without the library file.
		ASSERT_TRUE(UE::Host::ConvertModelFile(ToFString(Sources / SourceName), ToFString(Library / Name))) << Name;
	}

	/** The animated hero as an FBX in the library, its texture beside it. */
	void WriteHeroFbx(const std::string& Name) const
	{
		WriteFile(Sources / "hero.gltf", HeroGltf);
		// The texture goes beside the converted file, since that is the one the preview imports;
		// the source in Sources has none next to it.
		WriteFile(Library / "skin_albedo.png", "png");
		Convert("hero.gltf", Name);
	}

	/** Selects the row; the first time, also switches the preview on. The preview import runs on the next frame. */
	void Preview(const FString& Row)
	{
		// The library is scanned only while the list is empty. Files written after the first call
		// get no row until the test calls ChooseLibrary itself.
		if (Rows().IsEmpty())
		{
			ChooseLibrary();
		}
		ClickRow(Row);
		// Looked up on each call, so a preview closed with "Hide Preview" is switched on again by
		// the next call, while one that is already on is left alone.
		if (FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid())
		{
			ClickButton(Window.ToSharedRef(), TEXT("Preview Asset"));
		}
		Editor->PumpFrame();
	}

	// Needs at least one recorded task. The reference points into the host's list, so copy the
	// record if it is still needed after the next import.
	static const UE::Host::FImportTaskRecord& LastTask()
	{
		return UE::Host::GetImportTasks().Last();
	}

	/** Every live object in a package under that folder. */
	static TArray<UObject*> LiveObjectsUnder(const FString& Folder)
	{
		TArray<UObject*> Objects;
		for (UObject* Object : UE::Host::GetAllObjects())
		{
			// Packages themselves are left out, and so are objects already marked for destruction,
			// which fail IsValid even if they have not been collected yet.
			const UPackage* Package = IsValid(Object) && !Object->IsA<UPackage>() ? Object->GetOutermost() : nullptr;
			// The added slash keeps out sibling folders with the same beginning:
			// "/Game/Models/hero" does not match a package in "/Game/Models/hero2".
			if (Package && IsValid(Package) && Package->GetName().StartsWith(Folder + TEXT("/"), ESearchCase::CaseSensitive))
			{
				Objects.Add(Object);
			}
		}
		return Objects;
	}

	/** "Class Name" of each object, sorted. */
	static TArray<FString> Describe(const TArray<UObject*>& Objects)
	{
		TArray<FString> Result;
		for (const UObject* Object : Objects)
		{
			Result.Add(Object->GetClass()->GetName() + TEXT(" ") + Object->GetName());
		}
		// Makes the result independent of the order in which objects are enumerated. Expected
		// lists must be written in this order too, by class name first: "Material Wood" comes
		// before "StaticMesh Part1".
		Result.Sort();
		return Result;
	}

	// Stops at the first static or skeletal mesh component and returns its mesh, which is null if
	// that component has none set. Null also results when the scene has no such component.
	UObject* ShownMesh() const
	{
		for (const TObjectPtr<UActorComponent>& Component : Viewport->GetViewportClient()->GetPreviewScene()->HostGetComponents())
		{
			if (Component && Component->IsA<UStaticMeshComponent>())
			{
				return static_cast<UStaticMeshComponent*>(Component.Get())->GetStaticMesh();
			}
			if (Component && Component->IsA<USkeletalMeshComponent>())
			{
				return static_cast<USkeletalMeshComponent*>(Component.Get())->GetSkeletalMeshAsset();
			}
		}
		return nullptr;
	}

	// Gives the component and not its mesh, because the animation and the playing state are read
	// from the component. The result is null while a static mesh is shown.
	const USkeletalMeshComponent* ShownSkeletalComponent() const
	{
		for (const TObjectPtr<UActorComponent>& Component : Viewport->GetViewportClient()->GetPreviewScene()->HostGetComponents())
		{
			if (Component && Component->IsA<USkeletalMeshComponent>())
			{
				return static_cast<USkeletalMeshComponent*>(Component.Get());
			}
		}
		return nullptr;
	}

	/** The material of the shown mesh's first slot. */
	UMaterialInterface* ShownFirstMaterial() const
	{
		// Only static meshes are examined: a skeletal mesh gives null here even if it has
		// materials, as does a static mesh without slots.
		UObject* Mesh = ShownMesh();
		if (Mesh && Mesh->IsA<UStaticMesh>() && static_cast<UStaticMesh*>(Mesh)->GetStaticMaterials().Num() > 0)
		{
			return static_cast<UStaticMesh*>(Mesh)->GetStaticMaterials()[0].MaterialInterface;
		}
		return nullptr;
	}

	// Holds files that are only converted from; the previewed rows come from Library.
	std::filesystem::path Sources;
	TSharedPtr<SVelquorinPreviewViewport> Viewport;
};

TEST_F(PreviewFormats, FormatsWithoutADefaultImporterHaveNoPreviewUntilOneIsTurnedOn)
{
	WriteFile(Sources / "quad.stl", QuadStl);
	WriteFile(Library / "part.stl", QuadStl);
	// The converted scene starts from the same two triangles that part.stl holds.
	Convert("quad.stl", "scene.dae");
	WriteFile(Library / "stage.usd", "#usda 1.0\ndef Mesh \"Quad\"\n{\n}\n");

	for (const TCHAR* Row : { TEXT("part.stl"), TEXT("scene.dae"), TEXT("stage.usd") })
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Row));
		Preview(Row);
		EXPECT_TRUE(IsTextShown(NoPreviewText));
		EXPECT_EQ(ShownMesh(), nullptr);
		EXPECT_TRUE(IsTextShown(TEXT("Meshes: Enable preview to calculate")));
		// A task is recorded even when no importer takes the file; it then has the importer None
		// and no object paths.
		EXPECT_EQ(LastTask().Importer, UE::Host::EImporter::None);
		EXPECT_TRUE(LastTask().ImportedObjectPaths.IsEmpty());
		// Built from the path in the task record, so it holds wherever the library lies. For
		// part.stl it ends in "Unknown extension 'stl'."
		const FString Warning = FString::Printf(TEXT("Failed to import '%s'. Unknown extension '%s'."), *LastTask().Filename, *FPaths::GetExtension(LastTask().Filename));
		EXPECT_EQ(LastTask().Messages, TArray<FString>{ Warning });
		EXPECT_EQ(FSlateNotificationManager::Get().HostGetNotifications().Last().Text.Get().ToString(), Warning);
	}

	// A user who enables an STL importer plug-in gets the preview.
	UE::Host::EnableImporter(TEXT("stl"));
	// The last row selected was stage.usd, so this click changes the selection and starts a new
	// import, now with the STL importer enabled.
	Preview(TEXT("part.stl"));
	EXPECT_FALSE(IsTextShown(NoPreviewText));
	ASSERT_NE(ShownMesh(), nullptr);
	EXPECT_EQ(ShownMesh()->GetName(), LastTask().DestinationName);
	EXPECT_TRUE(IsTextShown(TEXT("Meshes: 1")));
	EXPECT_TRUE(IsTextShown(TEXT("Faces: 2")));
}

TEST_F(PreviewFormats, CountsAreWhatTheImporterMakesOfTheFile)
{
	struct FCase
	{
		const char* File;
		std::vector<std::vector<std::string>> Objects;
		const TCHAR* Meshes;
		// Counts slots over all meshes, not distinct materials. In crate.obj the first part has
		// Wood and Metal and the second has Wood again, which gives 2 + 1 = 3 slots for two
		// material assets.
		const TCHAR* Materials;
	};
	// Interchange makes one mesh per object with a section, and a material slot, per material.
	const FCase Cases[] = {
		{ "box.obj", { { "Wood", "Metal" } }, TEXT("Meshes: 1"), TEXT("Materials: 2") },
		{ "crate.obj", { { "Wood", "Metal" }, { "Wood" } }, TEXT("Meshes: 2"), TEXT("Materials: 3") },
	};
	// All files are written before the first Preview, since that call makes the only scan in this
	// test.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		WriteObj(Library / Case.File, Case.Objects);
	}
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		Preview(UTF8_TO_TCHAR(Case.File));
		EXPECT_TRUE(IsTextShown(Case.Meshes));
		EXPECT_TRUE(IsTextShown(Case.Materials));
		EXPECT_EQ(LastTask().Importer, UE::Host::EImporter::Interchange);
	}

	// A single mesh takes the preview's name; several keep the file's own.
	Preview(TEXT("box.obj"));
	ASSERT_NE(ShownMesh(), nullptr);
	EXPECT_EQ(ShownMesh()->GetName(), LastTask().DestinationName);
	EXPECT_EQ(Describe(LiveObjectsUnder(LastTask().DestinationPath)), (TArray<FString>{ TEXT("Material Metal"), TEXT("Material Wood"), FString(TEXT("StaticMesh ")) + LastTask().DestinationName }));
	Preview(TEXT("crate.obj"));
	// Both parts use the single Wood asset, so the folder holds two materials and two meshes
	// although the panel counts three slots.
	EXPECT_EQ(Describe(LiveObjectsUnder(LastTask().DestinationPath)), (TArray<FString>{ TEXT("Material Metal"), TEXT("Material Wood"), TEXT("StaticMesh Part1"), TEXT("StaticMesh Part2") }));
}

TEST_F(PreviewFormats, FbxPreviewLeavesNothingBehindOnTheNextSelection)
{
	WriteHeroFbx("hero.fbx");
	WriteObj(Library / "box.obj", { { "Wood" } });
	Preview(TEXT("hero.fbx"));

	// A copy, because previewing box.obj adds a newer record while the hero's folder and name are
	// still needed for the checks at the end.
	const UE::Host::FImportTaskRecord First = LastTask();
	const FString Name = First.DestinationName;
	ASSERT_EQ(First.Importer, UE::Host::EImporter::FbxFactory);
	EXPECT_EQ(First.ImportedObjectPaths.Num(), 1) << "the FBX factory returns only the mesh";
	// These raw pointers are used only until the next Preview, which removes the objects. The
	// later check therefore searches for live objects again and does not touch this array.
	const TArray<UObject*> Made = LiveObjectsUnder(First.DestinationPath);
	// Seven objects exist although the task returned one path, so clean-up that went by the
	// returned paths alone would leave six of them behind.
	EXPECT_EQ(Describe(Made), (TArray<FString>{ TEXT("AnimSequence ") + Name + TEXT("_Anim"), TEXT("Material Cloth"), TEXT("Material Skin"), TEXT("PhysicsAsset ") + Name + TEXT("_PhysicsAsset"),
		TEXT("SkeletalMesh ") + Name, TEXT("Skeleton ") + Name + TEXT("_Skeleton"), TEXT("Texture2D skin_albedo") }));
	for (const UObject* Object : Made)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Object->GetPathName()));
		EXPECT_TRUE(Object->GetOutermost()->HasAnyFlags(RF_Transient)) << "never offered for saving";
		EXPECT_FALSE(Object->GetOutermost()->IsDirty());
	}
	EXPECT_TRUE(IsTextShown(TEXT("Meshes: 1")));
	EXPECT_TRUE(IsTextShown(TEXT("Materials: 2")));

	Preview(TEXT("box.obj"));
	ASSERT_NE(ShownMesh(), nullptr);
	EXPECT_TRUE(LiveObjectsUnder(First.DestinationPath).IsEmpty()) << TCHAR_TO_UTF8(*FString::Join(Describe(LiveObjectsUnder(First.DestinationPath)), TEXT(", ")));
	// The preview must be gone from disk as well as from memory; /Game corresponds to the
	// project's Content folder.
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview") / TCHAR_TO_UTF8(*Name)));
	// box.obj has a single material, so the hero's count must no longer be on the panel.
	EXPECT_FALSE(IsTextShown(TEXT("Materials: 2")));
}

TEST_F(PreviewFormats, PreviewsOfFilesSharingMaterialNamesKeepTheirOwnAssets)
{
	for (const char* Extension : { "obj", "fbx" })
	{
		SCOPED_TRACE(Extension);
		const std::string First = std::string("first.") + Extension;
		const std::string Second = std::string("second.") + Extension;
		// The two sources share the material name lambert1 but name different textures, so the
		// texture found later tells which file a material came from.
		WriteObj(Sources / "first.obj", { { "lambert1" } }, "first_wood.png");
		WriteObj(Sources / "second.obj", { { "lambert1" } }, "second_wood.png");
		Convert("first.obj", First);
		Convert("second.obj", Second);
		// WriteObj put the textures into Sources, but the converted models are read from Library
		// and need them beside them there.
		WriteFile(Library / "first_wood.png", "png");
		WriteFile(Library / "second_wood.png", "png");
		// Called here because in the second round the list still holds the rows of the first;
		// Preview would not scan again, and the FBX files would have no rows.
		ChooseLibrary();

		Preview(UTF8_TO_TCHAR(First.c_str()));
		const FString FirstFolder = LastTask().DestinationPath;
		ASSERT_NE(ShownFirstMaterial(), nullptr);
		EXPECT_EQ(ShownFirstMaterial()->GetPathName(), FirstFolder + TEXT("/lambert1.lambert1"));

		Preview(UTF8_TO_TCHAR(Second.c_str()));
		const FString SecondFolder = LastTask().DestinationPath;
		EXPECT_NE(FirstFolder, SecondFolder);
		ASSERT_NE(ShownFirstMaterial(), nullptr);
		EXPECT_EQ(ShownFirstMaterial()->GetPathName(), SecondFolder + TEXT("/lambert1.lambert1")) << "its own material, not the first file's";
		EXPECT_EQ(Describe(LiveObjectsUnder(SecondFolder)).FilterByPredicate([](const FString& Entry) { return Entry.StartsWith(TEXT("Texture2D")); }), TArray<FString>{ TEXT("Texture2D second_wood") });
		EXPECT_TRUE(LiveObjectsUnder(FirstFolder).IsEmpty());
		// Proves that a search from the parent folder does find live preview objects, which gives
		// the empty result after "Hide Preview" its meaning.
		EXPECT_TRUE(LiveObjectsUnder(TEXT("/Game/__VelquorinPreview")).ContainsByPredicate([](UObject* Object) { return Object->GetName() == TEXT("lambert1"); }));

		ClickButton(Window.ToSharedRef(), TEXT("Hide Preview"));
		EXPECT_TRUE(LiveObjectsUnder(TEXT("/Game/__VelquorinPreview")).IsEmpty());
	}
}

TEST_F(PreviewFormats, AnimatedFbxPlaysInThePreviewAndImportsWithTheDefaultSettings)
{
	WriteHeroFbx("hero.fbx");
	Preview(TEXT("hero.fbx"));

	const UE::Host::FImportTaskRecord PreviewTask = LastTask();
	EXPECT_TRUE(PreviewTask.bHasOptions);
	// These options bring in the animation: the import further down runs without options and makes
	// no AnimSequence from the same file.
	EXPECT_TRUE(PreviewTask.bOptionsImportAnimations);
	const USkeletalMeshComponent* Component = ShownSkeletalComponent();
	ASSERT_NE(Component, nullptr);
	ASSERT_NE(Component->HostGetAnimation(), nullptr);
	EXPECT_EQ(Component->HostGetAnimation()->GetName(), PreviewTask.DestinationName + TEXT("_Anim"));
	EXPECT_TRUE(Component->IsPlaying());
	const TSharedPtr<SComboBox<UAnimationAsset*>> Combo = FindWidgetOfType<SComboBox<UAnimationAsset*>>(Window.ToSharedRef(), TEXT("SComboBox<UAnimationAsset"));
	ASSERT_TRUE(Combo.IsValid()) << "the animation choice shows";
	// The hero file has one take, so there is one entry to choose from.
	EXPECT_EQ(Combo->HostGetOptionsSource()->Num(), 1);

	// The real import keeps the user's own settings, whose default imports no animation.
	ChooseDestination(ContentDir() + TEXT("Models"));
	ImportSelected();
	// Bound only after ImportSelected, which adds the record. No import follows, so the reference
	// stays valid to the end of the test.
	const UE::Host::FImportTaskRecord& ImportTask = LastTask();
	EXPECT_EQ(ImportTask.DestinationPath, TEXT("/Game/Models/hero"));
	EXPECT_FALSE(ImportTask.bHasOptions);
	const TArray<FString> Imported = Describe(LiveObjectsUnder(TEXT("/Game/Models/hero")));
	EXPECT_TRUE(Imported.Contains(TEXT("SkeletalMesh hero"))) << TCHAR_TO_UTF8(*FString::Join(Imported, TEXT(", ")));
	EXPECT_TRUE(Imported.Contains(TEXT("Skeleton hero_Skeleton")));
	// Searched by class name, so an animation under any asset name would fail the check.
	EXPECT_FALSE(Imported.ContainsByPredicate([](const FString& Entry) { return Entry.StartsWith(TEXT("AnimSequence")); }));
}

TEST_F(PreviewFormats, GltfPreviewPlaysItsAnimationWithoutAnySettings)
{
	// Placed in the library as it is, without the conversion that WriteHeroFbx does, so the
	// importer reads the glTF text itself.
	WriteFile(Library / "hero.gltf", HeroGltf);
	WriteFile(Library / "skin_albedo.png", "png");
	Preview(TEXT("hero.gltf"));

	// Interchange returns every asset it made and imports animations by default.
	const UE::Host::FImportTaskRecord& Task = LastTask();
	EXPECT_EQ(Task.Importer, UE::Host::EImporter::Interchange);
	EXPECT_FALSE(Task.bHasOptions);
	const FString Name = Task.DestinationName;
	// One path for each object listed below, whereas the FBX factory reports only the mesh for the
	// same set of seven.
	EXPECT_EQ(Task.ImportedObjectPaths.Num(), 7);
	EXPECT_EQ(Describe(LiveObjectsUnder(Task.DestinationPath)), (TArray<FString>{ TEXT("AnimSequence ") + Name + TEXT("_Anim"), TEXT("Material Cloth"), TEXT("Material Skin"),
		TEXT("PhysicsAsset ") + Name + TEXT("_PhysicsAsset"), TEXT("SkeletalMesh ") + Name, TEXT("Skeleton ") + Name + TEXT("_Skeleton"), TEXT("Texture2D skin_albedo") }));
	const USkeletalMeshComponent* Component = ShownSkeletalComponent();
	ASSERT_NE(Component, nullptr);
	ASSERT_NE(Component->HostGetAnimation(), nullptr);
	EXPECT_EQ(Component->HostGetAnimation()->GetName(), Name + TEXT("_Anim"));
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_TRUE(IsTextShown(TEXT("Meshes: 1")));
	EXPECT_TRUE(IsTextShown(TEXT("Materials: 2")));
}
