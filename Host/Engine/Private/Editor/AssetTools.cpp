#include "AssetImportTask.h"
#include "AssetToolsModule.h"
#include "IAssetTools.h"

#include <assimp/cexport.h>
#include <assimp/cimport.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Containers/Set.h"
#include "Containers/StringConv.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Factories/FbxImportUI.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HostEngine.h"
#include "Materials/Material.h"
#include "Math/BoxSphereBounds.h"
#include "Misc/Paths.h"
#include "ObjectTools.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Notifications/SNotificationList.h"

HOST_IMPLEMENT_CLASS(UAssetImportTask, false)
HOST_IMPLEMENT_CLASS(UFbxImportUI, false)
HOST_IMPLEMENT_CLASS(USkeleton, false)
HOST_IMPLEMENT_CLASS(UPhysicsAsset, false)
HOST_IMPLEMENT_CLASS(UTexture, true)
HOST_IMPLEMENT_CLASS(UTexture2D, false)

// Automated tasks carry their settings as objects; json settings are for the commandlet, which the stand-in has not.
void UFbxImportUI::ParseFromJson(TSharedRef<FJsonObject>)
{
}

namespace
{
	struct FImportScript
	{
		FString Filename;
		TFunction<void(UE::Host::FImportBuilder&)> Script;
	};

	TArray<FImportScript>& GetScripts()
	{
		static TArray<FImportScript> Scripts;
		return Scripts;
	}

	TArray<UE::Host::FImportTaskRecord>& GetRecords()
	{
		static TArray<UE::Host::FImportTaskRecord> Records;
		return Records;
	}

	FString NormalizedFilename(const FString& InFilename)
	{
		FString Result = InFilename;
		FPaths::NormalizeFilename(Result);
		return Result;
	}

	const FImportScript* FindScript(const FString& InFilename)
	{
		const FString Filename = NormalizedFilename(InFilename);
		for (const FImportScript& Script : GetScripts())
		{
			if (Script.Filename.Equals(Filename, ESearchCase::CaseSensitive))
			{
				return &Script;
			}
		}
		return nullptr;
	}

	/** 100 units across, centred at the origin: what a build of a 1 m model gives. */
	FBoxSphereBounds DefaultBounds()
	{
		return FBoxSphereBounds(FVector::ZeroVector, FVector(50.0, 50.0, 50.0), FVector(50.0, 50.0, 50.0).Size());
	}

	TSet<FString>& GetEnabledExtensions()
	{
		static TSet<FString> Extensions;
		return Extensions;
	}

	FString TrimmedFolder(const FString& DestinationPath)
	{
		FString Folder = DestinationPath;
		while (Folder.EndsWith(TEXT("/")))
		{
			Folder.LeftChopInline(1);
		}
		return Folder;
	}

	/** A valid asset of that name in its own package under the folder, loading the package from disk first (as Pkg->FullyLoad does). */
	UObject* FindExistingAsset(const FString& Folder, const FString& ObjectName)
	{
		const FString PackageName = Folder / ObjectName;
		UPackage* Package = FindPackage(nullptr, *PackageName);
		if (!Package)
		{
			Package = LoadPackage(nullptr, *PackageName, 0);
		}
		UObject* Existing = Package ? StaticFindObject(nullptr, Package, *ObjectName) : nullptr;
		return IsValid(Existing) ? Existing : nullptr;
	}

	/** One mesh asset as the importers build it from the file: one section, with its own material slot, per part of the source mesh. */
	struct FSourceMesh
	{
		FString Name;
		int32 NumVertices = 0;
		int32 NumTriangles = 0;
		/** The material of each section: an index into FSourceScene::Materials, or INDEX_NONE. */
		TArray<int32> SectionMaterials;
		bool bHasVertices = false;
		FVector Min = FVector::ZeroVector;
		FVector Max = FVector::ZeroVector;

		FBoxSphereBounds GetBounds() const
		{
			const FVector Extent = (Max - Min) * 0.5;
			return FBoxSphereBounds((Min + Max) * 0.5, Extent, Extent.Size());
		}
	};

	struct FSourceMaterial
	{
		/** Empty for a mesh without material of its own (Assimp's stand-in material). */
		FString Name;
		/** The base-colour image, when it is a file that exists. */
		FString TextureFile;
	};

	/** What the importers see in a file: meshes by node, every skinned part as one skeletal mesh, materials and takes. */
	struct FSourceScene
	{
		TArray<FSourceMesh> StaticMeshes;
		FSourceMesh SkinnedMesh;
		bool bHasSkinnedMesh = false;
		TArray<FSourceMaterial> Materials;
		TArray<FString> Animations;
	};

	void AddSection(FSourceMesh& Target, const aiMesh& Mesh)
	{
		int32 NumTriangles = 0;
		for (unsigned int Index = 0; Index < Mesh.mNumFaces; ++Index)
		{
			NumTriangles += Mesh.mFaces[Index].mNumIndices == 3 ? 1 : 0;
		}
		Target.NumVertices += static_cast<int32>(Mesh.mNumVertices);
		Target.NumTriangles += NumTriangles;
		Target.SectionMaterials.Add(static_cast<int32>(Mesh.mMaterialIndex));
		for (unsigned int Index = 0; Index < Mesh.mNumVertices; ++Index)
		{
			const FVector Vertex(Mesh.mVertices[Index].x, Mesh.mVertices[Index].y, Mesh.mVertices[Index].z);
			Target.Min = Target.bHasVertices ? FVector(FMath::Min(Target.Min.X, Vertex.X), FMath::Min(Target.Min.Y, Vertex.Y), FMath::Min(Target.Min.Z, Vertex.Z)) : Vertex;
			Target.Max = Target.bHasVertices ? FVector(FMath::Max(Target.Max.X, Vertex.X), FMath::Max(Target.Max.Y, Vertex.Y), FMath::Max(Target.Max.Z, Vertex.Z)) : Vertex;
			Target.bHasVertices = true;
		}
	}

	void ReadNode(const aiScene& Scene, const aiNode& Node, FSourceScene& OutScene)
	{
		FSourceMesh StaticMesh;
		StaticMesh.Name = UTF8_TO_TCHAR(Node.mName.C_Str());
		for (unsigned int Index = 0; Index < Node.mNumMeshes; ++Index)
		{
			const aiMesh& Mesh = *Scene.mMeshes[Node.mMeshes[Index]];
			if (Mesh.mNumFaces == 0)
			{
				continue;
			}
			if (Mesh.HasBones())
			{
				if (!OutScene.bHasSkinnedMesh)
				{
					OutScene.SkinnedMesh.Name = StaticMesh.Name;
					OutScene.bHasSkinnedMesh = true;
				}
				AddSection(OutScene.SkinnedMesh, Mesh);
			}
			else
			{
				AddSection(StaticMesh, Mesh);
			}
		}
		if (StaticMesh.SectionMaterials.Num() > 0)
		{
			OutScene.StaticMeshes.Add(MoveTemp(StaticMesh));
		}
		for (unsigned int Index = 0; Index < Node.mNumChildren; ++Index)
		{
			ReadNode(Scene, *Node.mChildren[Index], OutScene);
		}
	}

	/** Reads the file with Assimp, the reader behind every format the stand-in's importers take. */
	bool ReadScene(const FString& Filename, FSourceScene& OutScene)
	{
		const aiScene* Scene = aiImportFile(TCHAR_TO_UTF8(*Filename), aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
		if (!Scene)
		{
			return false;
		}

		for (unsigned int Index = 0; Index < Scene->mNumMaterials; ++Index)
		{
			const aiMaterial& Material = *Scene->mMaterials[Index];
			FSourceMaterial Source;
			aiString Name;
			if (Material.Get(AI_MATKEY_NAME, Name) == AI_SUCCESS && FString(UTF8_TO_TCHAR(Name.C_Str())) != TEXT(AI_DEFAULT_MATERIAL_NAME))
			{
				Source.Name = UTF8_TO_TCHAR(Name.C_Str());
				Source.Name = Source.Name.IsEmpty() ? FString(TEXT("UnnamedMaterial")) : Source.Name;
			}
			aiString Texture;
			if (Material.GetTexture(aiTextureType_DIFFUSE, 0, &Texture) == AI_SUCCESS || Material.GetTexture(aiTextureType_BASE_COLOR, 0, &Texture) == AI_SUCCESS)
			{
				FString TextureFile = UTF8_TO_TCHAR(Texture.C_Str());
				if (FPaths::IsRelative(TextureFile))
				{
					TextureFile = FPaths::GetPath(Filename) / TextureFile;
				}
				// An embedded image ("*0") or a missing file gives no texture.
				Source.TextureFile = FPaths::FileExists(TextureFile) ? TextureFile : FString();
			}
			OutScene.Materials.Add(MoveTemp(Source));
		}

		if (Scene->mRootNode)
		{
			ReadNode(*Scene, *Scene->mRootNode, OutScene);
		}

		for (unsigned int Index = 0; Index < Scene->mNumAnimations; ++Index)
		{
			OutScene.Animations.Add(UTF8_TO_TCHAR(Scene->mAnimations[Index]->mName.C_Str()));
		}

		aiReleaseImport(Scene);
		return true;
	}

	/** FFbxImporter::MakeNameForMesh when the import name is not used as the full name: "<base>_<node>", made unique by "_1", "_2"... */
	FString MakeFbxMeshName(const FString& BaseName, const FString& NodeName, TArray<FString>& InOutUsedNames)
	{
		FString Node = NodeName;
		for (const TCHAR* Special : { TEXT("."), TEXT(","), TEXT("/"), TEXT("`"), TEXT("%") })
		{
			Node.ReplaceInline(Special, TEXT("_"));
		}
		int32 Colon = INDEX_NONE;
		if (Node.FindLastChar(TEXT(':'), Colon))
		{
			Node.RightChopInline(Colon + 1);
		}
		FString Name;
		for (int32 Count = 0; Name.IsEmpty() || InOutUsedNames.Contains(Name); ++Count)
		{
			Name = BaseName + TEXT("_") + Node + (Count > 0 ? FString::Printf(TEXT("_%d"), Count) : FString());
		}
		InOutUsedNames.Add(Name);
		return ObjectTools::SanitizeObjectName(Name);
	}

	/** A source name made unique within one import, as Interchange's factory nodes are. */
	FString MakeUniqueSourceName(const FString& SourceName, TArray<FString>& InOutUsedNames)
	{
		const FString Base = ObjectTools::SanitizeObjectName(SourceName.IsEmpty() ? FString(TEXT("Mesh")) : SourceName);
		FString Name = Base;
		for (int32 Count = 1; InOutUsedNames.Contains(Name); ++Count)
		{
			Name = FString::Printf(TEXT("%s_%d"), *Base, Count);
		}
		InOutUsedNames.Add(Name);
		return Name;
	}

	/**
	 * The materials of the used sections and their base-colour textures, named after the source and put beside
	 * the meshes (FFbxImporter::CreateUnrealMaterial and ImportTexture; Interchange's generic material and
	 * texture pipelines). Indexed like the scene's materials; null where none is made.
	 */
	TArray<UMaterialInterface*> MakeMaterials(UE::Host::FImportBuilder& Builder, const FSourceScene& Scene, bool bReturnedByTask, bool bImportMaterials, bool bImportTextures)
	{
		TArray<UMaterialInterface*> Result;
		Result.SetNumZeroed(Scene.Materials.Num());
		TArray<bool> bUsed;
		bUsed.SetNumZeroed(Scene.Materials.Num());
		TArray<const FSourceMesh*> Meshes = { &Scene.SkinnedMesh };
		for (const FSourceMesh& Mesh : Scene.StaticMeshes)
		{
			Meshes.Add(&Mesh);
		}
		for (const FSourceMesh* Mesh : Meshes)
		{
			for (int32 Index : Mesh->SectionMaterials)
			{
				if (bUsed.IsValidIndex(Index))
				{
					bUsed[Index] = true;
				}
			}
		}

		TArray<FString> Textures;
		for (int32 Index = 0; Index < Scene.Materials.Num(); ++Index)
		{
			const FSourceMaterial& Source = Scene.Materials[Index];
			if (!bUsed[Index] || Source.Name.IsEmpty())
			{
				continue;
			}
			if (bImportTextures && !Source.TextureFile.IsEmpty())
			{
				const FString TextureName = ObjectTools::SanitizeObjectName(FPaths::GetBaseFilename(Source.TextureFile));
				if (!Textures.Contains(TextureName))
				{
					Textures.Add(TextureName);
					Builder.AddNamedObject(UTexture2D::StaticClass(), TextureName, bReturnedByTask);
				}
			}
			if (bImportMaterials)
			{
				Result[Index] = static_cast<UMaterialInterface*>(Builder.AddNamedObject(UMaterial::StaticClass(), ObjectTools::SanitizeObjectName(Source.Name), bReturnedByTask));
			}
		}
		return Result;
	}

	FName SlotName(const FSourceScene& Scene, int32 MaterialIndex)
	{
		const FString& Name = Scene.Materials.IsValidIndex(MaterialIndex) ? Scene.Materials[MaterialIndex].Name : FString();
		return Name.IsEmpty() ? NAME_None : FName(*ObjectTools::SanitizeObjectName(Name));
	}

	UMaterialInterface* SectionMaterial(const TArray<UMaterialInterface*>& Materials, int32 MaterialIndex)
	{
		return Materials.IsValidIndex(MaterialIndex) ? Materials[MaterialIndex] : nullptr;
	}

	UStaticMesh* MakeStaticMesh(UE::Host::FImportBuilder& Builder, const FSourceScene& Scene, const FSourceMesh& Source, const FString& Name, const TArray<UMaterialInterface*>& Materials)
	{
		UStaticMesh* Mesh = static_cast<UStaticMesh*>(Builder.AddNamedObject(UStaticMesh::StaticClass(), Name));
		if (!Mesh)
		{
			return nullptr;
		}
		Mesh->HostClearBuild();
		Mesh->HostAddLOD(Source.NumVertices, Source.NumTriangles);
		Mesh->HostSetBounds(Source.GetBounds());
		for (int32 MaterialIndex : Source.SectionMaterials)
		{
			Mesh->GetStaticMaterials().Add(FStaticMaterial(SectionMaterial(Materials, MaterialIndex), SlotName(Scene, MaterialIndex)));
		}
		return Mesh;
	}

	USkeletalMesh* MakeSkeletalMesh(UE::Host::FImportBuilder& Builder, const FSourceScene& Scene, const FString& Name, const TArray<UMaterialInterface*>& Materials)
	{
		USkeletalMesh* Mesh = static_cast<USkeletalMesh*>(Builder.AddNamedObject(USkeletalMesh::StaticClass(), Name));
		if (!Mesh)
		{
			return nullptr;
		}
		const FSourceMesh& Source = Scene.SkinnedMesh;
		Mesh->HostClearBuild();
		Mesh->HostAddLOD(static_cast<uint32>(Source.NumVertices), Source.NumTriangles);
		Mesh->HostSetBounds(Source.GetBounds());
		for (int32 MaterialIndex : Source.SectionMaterials)
		{
			Mesh->GetMaterials().Add(FSkeletalMaterial(SectionMaterial(Materials, MaterialIndex), SlotName(Scene, MaterialIndex)));
		}
		return Mesh;
	}

	/** The settings the legacy FBX factory works with: the task's UFbxImportUI, or a new one from the per-project user settings. */
	struct FFbxSettings
	{
		bool bDetectType = true;
		EFBXImportType MeshType = FBXIT_StaticMesh;
		bool bOverrideFullName = true;
		bool bCreatePhysicsAsset = true;
		bool bImportAnimations = false;
		bool bImportMaterials = true;
		bool bImportTextures = true;

		explicit FFbxSettings(const UFbxImportUI& ImportUI)
			: bDetectType(ImportUI.bAutomatedImportShouldDetectType)
			, MeshType(ImportUI.MeshTypeToImport)
			, bOverrideFullName(ImportUI.bOverrideFullName)
			, bCreatePhysicsAsset(ImportUI.bCreatePhysicsAsset)
			, bImportAnimations(ImportUI.bImportAnimations)
			, bImportMaterials(ImportUI.bImportMaterials)
			// With materials imported, their textures always are.
			, bImportTextures(ImportUI.bImportTextures || ImportUI.bImportMaterials)
		{
		}
	};

	FFbxSettings ReadFbxSettings(const UAssetImportTask& Task)
	{
		// UFbxFactory::ImportObject: the task's own settings when they are FBX settings, otherwise the factory's.
		if (const UFbxImportUI* Override = Cast<UFbxImportUI>(Task.Options.Get()))
		{
			return FFbxSettings(*Override);
		}
		const UFbxImportUI Defaults;
		return FFbxSettings(Defaults);
	}

	/**
	 * UFbxFactory::FactoryCreateFile for an automated import: the task returns only the meshes (the factory's
	 * result and its additional imported objects). Materials, textures, the skeleton, the physics asset and the
	 * animations are made beside them in the same folder.
	 */
	void ImportWithFbxFactory(UE::Host::FImportBuilder& Builder, const FSourceScene& Scene, const FFbxSettings& Settings)
	{
		const bool bSkeletal = Settings.bDetectType ? Scene.bHasSkinnedMesh : Settings.MeshType == FBXIT_SkeletalMesh;
		if (!Settings.bDetectType && Settings.MeshType == FBXIT_Animation)
		{
			// An animation needs the skeleton the settings name; an automated task gives none.
			return;
		}
		if (bSkeletal ? !Scene.bHasSkinnedMesh : Scene.StaticMeshes.Num() == 0)
		{
			// No mesh: an animation-only file, which also needs a skeleton to import into.
			return;
		}

		const TArray<UMaterialInterface*> Materials = MakeMaterials(Builder, Scene, false, Settings.bImportMaterials, Settings.bImportTextures);
		TArray<FString> UsedNames;
		if (bSkeletal)
		{
			const FString Name = Settings.bOverrideFullName ? Builder.GetBaseName() : MakeFbxMeshName(Builder.GetBaseName(), Scene.SkinnedMesh.Name, UsedNames);
			USkeletalMesh* Mesh = MakeSkeletalMesh(Builder, Scene, Name, Materials);
			if (!Mesh)
			{
				return;
			}
			Builder.AddNamedObject(USkeleton::StaticClass(), Name + TEXT("_Skeleton"), false);
			if (Settings.bCreatePhysicsAsset)
			{
				Builder.AddNamedObject(UPhysicsAsset::StaticClass(), Name + TEXT("_PhysicsAsset"), false);
			}
			if (Settings.bImportAnimations)
			{
				// FFbxImporter::SetupAnimationDataFromMesh and ImportAnimations: "<mesh>_Anim", with the take's name when there are several.
				for (const FString& Take : Scene.Animations)
				{
					const FString AnimationName = Name + TEXT("_Anim") + (Scene.Animations.Num() > 1 ? TEXT("_") + Take : FString());
					Builder.AddNamedObject(UAnimSequence::StaticClass(), ObjectTools::SanitizeObjectName(AnimationName), false);
				}
			}
			return;
		}

		// A single mesh takes the import name (bOverrideFullName); several are not combined by default.
		const bool bFullName = Settings.bOverrideFullName && Scene.StaticMeshes.Num() == 1;
		for (const FSourceMesh& Source : Scene.StaticMeshes)
		{
			MakeStaticMesh(Builder, Scene, Source, bFullName ? Builder.GetBaseName() : MakeFbxMeshName(Builder.GetBaseName(), Source.Name, UsedNames), Materials);
		}
	}

	/**
	 * Interchange with its generic pipelines: the task returns every asset the factories made. A single mesh and
	 * a single animation take the import name (UInterchangeGenericAssetsPipeline::ImplementUseSourceNameForAssetOption),
	 * everything else keeps its source name; skeletal parts are combined into one mesh, static meshes are not.
	 */
	void ImportWithInterchange(UE::Host::FImportBuilder& Builder, const FSourceScene& Scene)
	{
		const TArray<UMaterialInterface*> Materials = MakeMaterials(Builder, Scene, true, true, true);
		const bool bSingleMesh = Scene.StaticMeshes.Num() + (Scene.bHasSkinnedMesh ? 1 : 0) == 1;
		TArray<FString> UsedNames;
		if (Scene.bHasSkinnedMesh)
		{
			const FString Name = bSingleMesh ? Builder.GetBaseName() : MakeUniqueSourceName(Scene.SkinnedMesh.Name, UsedNames);
			Builder.AddNamedObject(USkeleton::StaticClass(), Name + TEXT("_Skeleton"));
			if (MakeSkeletalMesh(Builder, Scene, Name, Materials))
			{
				Builder.AddNamedObject(UPhysicsAsset::StaticClass(), Name + TEXT("_PhysicsAsset"));
			}
		}
		for (const FSourceMesh& Source : Scene.StaticMeshes)
		{
			MakeStaticMesh(Builder, Scene, Source, bSingleMesh ? Builder.GetBaseName() : MakeUniqueSourceName(Source.Name, UsedNames), Materials);
		}
		if (Scene.bHasSkinnedMesh)
		{
			for (const FString& Take : Scene.Animations)
			{
				Builder.AddNamedObject(UAnimSequence::StaticClass(), Scene.Animations.Num() == 1 ? Builder.GetBaseName() + TEXT("_Anim") : MakeUniqueSourceName(Take, UsedNames));
			}
		}
	}

	void ShowFailNotification(const FString& Message)
	{
		FNotificationInfo Info(FText::FromString(Message));
		Info.ExpireDuration = 3.0f;
		Info.bUseLargeFont = false;
		Info.bFireAndForget = true;
		Info.bUseSuccessFailIcons = true;
		FSlateNotificationManager::Get().AddNotification(Info)->SetCompletionState(SNotificationItem::CS_Fail);
	}

	/** The editor's asset tools; imports run to the end before the call returns. */
	class FHostAssetTools : public IAssetTools
	{
	public:
		/** UAssetToolsImpl::ImportAssetsInternal for one automated file. */
		static void Import(UAssetImportTask& Task, UE::Host::FImportTaskRecord& Record)
		{
			using UE::Host::EImporter;
			if (Record.Importer == EImporter::None)
			{
				const FString Message = FString::Printf(TEXT("Failed to import '%s'. Unknown extension '%s'."), *Task.Filename, *FPaths::GetExtension(Task.Filename));
				ShowFailNotification(Message);
				Record.Messages.Add(Message);
				return;
			}

			UE::Host::FImportBuilder Builder(Task, Record.Importer);
			if (Record.Importer != EImporter::Interchange && !Task.bReplaceExisting)
			{
				// An automated task that may not replace skips the file, silently, when the factory could overwrite
				// the asset of its import name; a factory's further meshes ("<base>_<node>") escape this check.
				const UObject* Existing = FindExistingAsset(TrimmedFolder(Task.DestinationPath), Builder.GetBaseName());
				if (Existing && (Existing->IsA<UStaticMesh>() || Existing->IsA<USkeletalMesh>() || Existing->IsA<UAnimSequence>()))
				{
					return;
				}
			}

			FSourceScene Scene;
			if (const FImportScript* Script = FindScript(Task.Filename))
			{
				Record.bScripted = true;
				Script->Script(Builder);
			}
			else if (Record.Importer == EImporter::FbxFactory && ReadScene(Task.Filename, Scene))
			{
				ImportWithFbxFactory(Builder, Scene, ReadFbxSettings(Task));
			}
			else if (Record.Importer == EImporter::Interchange && ReadScene(Task.Filename, Scene))
			{
				ImportWithInterchange(Builder, Scene);
			}
			// Assimp reads no Alembic: an Alembic file makes only what a script makes.

			Record.Messages.Append(Builder.GetMessages());
			if (Record.Importer == EImporter::Interchange && Builder.GetMessages().Num() > 0)
			{
				// The Interchange editor module's log listing notifies when the import left messages.
				FNotificationInfo Info(FText::FromString(TEXT("There were issues with the import.")));
				FSlateNotificationManager::Get().AddNotification(Info);
			}
		}

		virtual void ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks) override
		{
			for (UAssetImportTask* Task : ImportTasks)
			{
				if (!Task)
				{
					continue;
				}

				UE::Host::FImportTaskRecord Record;
				Record.Filename = Task->Filename;
				Record.DestinationPath = Task->DestinationPath;
				Record.DestinationName = Task->DestinationName;
				Record.bReplaceExisting = Task->bReplaceExisting;
				Record.bReplaceExistingSettings = Task->bReplaceExistingSettings;
				Record.bAutomated = Task->bAutomated;
				Record.bSave = Task->bSave;
				Record.bAsync = Task->bAsync;
				Record.bHasFactory = Task->Factory != nullptr;
				Record.bHasOptions = Task->Options != nullptr;
				Record.bHeldStrongly = Task->HostGetStrongReferenceCount() > 0;
				Record.bInTransientPackage = Task->GetOuter() == GetTransientPackage();

				Record.Importer = UE::Host::FindImporter(Task->Filename);
				const UFbxImportUI* FbxOptions = Cast<UFbxImportUI>(Task->Options.Get());
				Record.bOptionsImportAnimations = FbxOptions && FbxOptions->bImportAnimations;

				// Held while the importers run, as the engine holds the tasks it works on.
				const TStrongObjectPtr<UAssetImportTask> Hold(Task);
				Import(*Task, Record);

				if (Task->bSave)
				{
					for (UObject* Object : Task->GetObjects())
					{
						if (IsValid(Object))
						{
							UE::Host::SavePackageToDisk(Object->GetOutermost());
						}
					}
				}

				Record.ImportedObjectPaths = Task->ImportedObjectPaths;
				GetRecords().Add(MoveTemp(Record));
			}
		}
	};
}

IAssetTools& IAssetTools::Get()
{
	return FAssetToolsModule::GetModule().Get();
}

FAssetToolsModule::FAssetToolsModule()
	: AssetTools(new FHostAssetTools())
{
}

FAssetToolsModule::~FAssetToolsModule()
{
	delete AssetTools;
}

IAssetTools& FAssetToolsModule::Get() const
{
	return *AssetTools;
}

namespace UE::Host
{
	EImporter FindImporter(const FString& Filename)
	{
		const FString Extension = FPaths::GetExtension(Filename).ToLower();
		if (Extension == TEXT("fbx"))
		{
			// Interchange's FBX import is off by default in 5.4, so the legacy factory takes the file.
			return EImporter::FbxFactory;
		}
		if (Extension == TEXT("obj") || Extension == TEXT("gltf") || Extension == TEXT("glb"))
		{
			return EImporter::Interchange;
		}
		if (Extension == TEXT("abc"))
		{
			return EImporter::AlembicFactory;
		}
		return GetEnabledExtensions().Contains(Extension) ? EImporter::Interchange : EImporter::None;
	}

	void EnableImporter(const FString& Extension)
	{
		GetEnabledExtensions().Add(Extension.ToLower());
	}

	FImportBuilder::FImportBuilder(UAssetImportTask& InTask, EImporter InImporter)
		: Task(InTask)
		, Importer(InImporter)
		, BaseName(ObjectTools::SanitizeObjectName(InTask.DestinationName.IsEmpty() ? FPaths::GetBaseFilename(InTask.Filename) : InTask.DestinationName))
	{
	}

	UObject* FImportBuilder::AddObject(const UClass* Class)
	{
		int32& NumOfClass = NumAddedByClass.FindOrAdd(Class->GetFName());
		++NumOfClass;
		const FString ObjectName = NumAdded == 0 ? BaseName : FString::Printf(TEXT("%s_%s_%d"), *BaseName, *Class->GetName(), NumOfClass);
		++NumAdded;
		return AddNamedObject(Class, ObjectName);
	}

	UObject* FImportBuilder::AddNamedObject(const UClass* Class, const FString& ObjectName, bool bReturnedByTask)
	{
		const FString Folder = TrimmedFolder(Task.DestinationPath);
		UObject* Object = FindExistingAsset(Folder, ObjectName);
		if (Object && Importer != EImporter::Interchange && !bReturnedByTask)
		{
			// The FBX factory finds a material, texture or skeleton of that name and uses it as it is.
			return Object->GetClass() == Class ? Object : nullptr;
		}
		if (Object && Task.bReplaceExisting)
		{
			Object->ClearFlags(RF_Public | RF_Standalone);
			Object->MarkAsGarbage();
			Object = nullptr;
		}
		else if (Object && Importer == EImporter::Interchange)
		{
			// FTaskImportObject_GameThread: an existing asset is left alone and the import goes on without it.
			Messages.Add(FString::Printf(TEXT("The option bReplaceExisting is false, we are not overriding the asset named '%s'."), *ObjectName));
			return nullptr;
		}
		else if (Object && Object->GetClass() != Class)
		{
			return nullptr;
		}

		UPackage* Package = CreatePackage(*(Folder / ObjectName));
		if (!Object)
		{
			Object = HostStaticConstructObject(Class, Package, FName(*ObjectName), RF_Public | RF_Standalone);
		}
		// A factory rebuilds a mesh it finds in place, although replacing is off.
		Package->SetDirtyFlag(true);
		if (bReturnedByTask)
		{
			Task.HostAddObject(Object);
			Task.ImportedObjectPaths.Add(Object->GetPathName());
		}
		return Object;
	}

	UStaticMesh* FImportBuilder::AddStaticMesh(int32 NumVertices, int32 NumTriangles, int32 NumMaterialSlots)
	{
		UStaticMesh* Mesh = static_cast<UStaticMesh*>(AddObject(UStaticMesh::StaticClass()));
		if (Mesh)
		{
			Mesh->HostClearBuild();
			Mesh->HostAddLOD(NumVertices, NumTriangles);
			Mesh->HostSetBounds(DefaultBounds());
			for (int32 Index = 0; Index < NumMaterialSlots; ++Index)
			{
				Mesh->GetStaticMaterials().Add(FStaticMaterial(nullptr, FName(*FString::Printf(TEXT("Slot%d"), Index))));
			}
		}
		return Mesh;
	}

	USkeletalMesh* FImportBuilder::AddSkeletalMesh(uint32 NumVertices, int32 NumFaces, int32 NumMaterialSlots)
	{
		USkeletalMesh* Mesh = static_cast<USkeletalMesh*>(AddObject(USkeletalMesh::StaticClass()));
		if (Mesh)
		{
			Mesh->HostClearBuild();
			Mesh->HostAddLOD(NumVertices, NumFaces);
			Mesh->HostSetBounds(DefaultBounds());
			for (int32 Index = 0; Index < NumMaterialSlots; ++Index)
			{
				Mesh->GetMaterials().Add(FSkeletalMaterial(nullptr, FName(*FString::Printf(TEXT("Slot%d"), Index))));
			}
		}
		return Mesh;
	}

	UAnimSequence* FImportBuilder::AddAnimation()
	{
		return static_cast<UAnimSequence*>(AddObject(UAnimSequence::StaticClass()));
	}

	UMaterial* FImportBuilder::AddMaterial()
	{
		return static_cast<UMaterial*>(AddObject(UMaterial::StaticClass()));
	}

	void FImportBuilder::AddNullEntry()
	{
		Task.HostAddObject(nullptr);
	}

	void ScriptImport(const FString& Filename, TFunction<void(FImportBuilder&)> Script)
	{
		const FString Normalized = NormalizedFilename(Filename);
		GetScripts().RemoveAll([&Normalized](const FImportScript& Existing) { return Existing.Filename.Equals(Normalized, ESearchCase::CaseSensitive); });
		GetScripts().Add(FImportScript{ Normalized, MoveTemp(Script) });
	}

	const TArray<FImportTaskRecord>& GetImportTasks()
	{
		return GetRecords();
	}

	bool ConvertModelFile(const FString& SourceFile, const FString& TargetFile)
	{
		const aiScene* Scene = aiImportFile(TCHAR_TO_UTF8(*SourceFile), 0);
		if (!Scene)
		{
			return false;
		}
		const FString Extension = FPaths::GetExtension(TargetFile).ToLower();
		// Assimp reads its own binary FBX back wrongly, its ASCII FBX rightly.
		const FString FormatId = Extension == TEXT("fbx") ? FString(TEXT("fbxa")) : Extension == TEXT("gltf") ? FString(TEXT("gltf2")) : Extension == TEXT("dae") ? FString(TEXT("collada")) : Extension;
		const bool bWritten = aiExportScene(Scene, TCHAR_TO_UTF8(*FormatId), TCHAR_TO_UTF8(*TargetFile), 0) == AI_SUCCESS;
		aiReleaseImport(Scene);
		return bWritten;
	}

	void ResetImports()
	{
		GetScripts().Empty();
		GetRecords().Empty();
		GetEnabledExtensions().Empty();
	}
}
