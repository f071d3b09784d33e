#include "AssetImportTask.h"
#include "AssetToolsModule.h"
#include "IAssetTools.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "Animation/AnimSequence.h"
#include "Containers/StringConv.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "HostEngine.h"
#include "Materials/Material.h"
#include "Math/BoxSphereBounds.h"
#include "Misc/Paths.h"
#include "ObjectTools.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

HOST_IMPLEMENT_CLASS(UAssetImportTask, false)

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

	FBoxSphereBounds BoundsOf(const aiMesh& Mesh)
	{
		if (Mesh.mNumVertices == 0)
		{
			return FBoxSphereBounds(FVector::ZeroVector, FVector::ZeroVector, 0.0);
		}
		FVector Min(Mesh.mVertices[0].x, Mesh.mVertices[0].y, Mesh.mVertices[0].z);
		FVector Max = Min;
		for (unsigned int Index = 1; Index < Mesh.mNumVertices; ++Index)
		{
			const aiVector3D& Vertex = Mesh.mVertices[Index];
			Min = FVector(FMath::Min<double>(Min.X, Vertex.x), FMath::Min<double>(Min.Y, Vertex.y), FMath::Min<double>(Min.Z, Vertex.z));
			Max = FVector(FMath::Max<double>(Max.X, Vertex.x), FMath::Max<double>(Max.Y, Vertex.y), FMath::Max<double>(Max.Z, Vertex.z));
		}
		const FVector Extent = (Max - Min) * 0.5;
		return FBoxSphereBounds((Min + Max) * 0.5, Extent, Extent.Size());
	}

	int32 CountTriangles(const aiMesh& Mesh)
	{
		int32 NumTriangles = 0;
		for (unsigned int Index = 0; Index < Mesh.mNumFaces; ++Index)
		{
			NumTriangles += Mesh.mFaces[Index].mNumIndices == 3 ? 1 : 0;
		}
		return NumTriangles;
	}

	/** What the engine's importers make of a real file: meshes, then materials, then animations; nothing for a file they cannot read. */
	void ImportWithAssimp(UE::Host::FImportBuilder& Builder, const FString& Filename)
	{
		const aiScene* Scene = aiImportFile(TCHAR_TO_UTF8(*Filename), aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
		if (!Scene)
		{
			return;
		}

		struct FMeshSlot
		{
			UStaticMesh* StaticMesh = nullptr;
			USkeletalMesh* SkeletalMesh = nullptr;
			unsigned int MaterialIndex = 0;
		};
		TArray<FMeshSlot> Meshes;
		for (unsigned int Index = 0; Index < Scene->mNumMeshes; ++Index)
		{
			const aiMesh& Mesh = *Scene->mMeshes[Index];
			if (Mesh.mNumFaces == 0)
			{
				continue;
			}
			FMeshSlot Slot;
			Slot.MaterialIndex = Mesh.mMaterialIndex;
			if (Mesh.HasBones())
			{
				Slot.SkeletalMesh = Builder.AddSkeletalMesh(Mesh.mNumVertices, CountTriangles(Mesh), 1);
				if (Slot.SkeletalMesh)
				{
					Slot.SkeletalMesh->HostSetBounds(BoundsOf(Mesh));
				}
			}
			else
			{
				Slot.StaticMesh = Builder.AddStaticMesh(static_cast<int32>(Mesh.mNumVertices), CountTriangles(Mesh), 1);
				if (Slot.StaticMesh)
				{
					Slot.StaticMesh->HostSetBounds(BoundsOf(Mesh));
				}
			}
			Meshes.Add(Slot);
		}

		TArray<UMaterial*> Materials;
		for (unsigned int Index = 0; Index < Scene->mNumMaterials; ++Index)
		{
			Materials.Add(Builder.AddMaterial());
		}

		for (const FMeshSlot& Slot : Meshes)
		{
			UMaterial* Material = Slot.MaterialIndex < static_cast<unsigned int>(Materials.Num()) ? Materials[static_cast<int32>(Slot.MaterialIndex)] : nullptr;
			if (Slot.StaticMesh)
			{
				Slot.StaticMesh->GetStaticMaterials()[0].MaterialInterface = Material;
			}
			if (Slot.SkeletalMesh)
			{
				Slot.SkeletalMesh->GetMaterials()[0].MaterialInterface = Material;
			}
		}

		for (unsigned int Index = 0; Index < Scene->mNumAnimations; ++Index)
		{
			Builder.AddAnimation();
		}

		aiReleaseImport(Scene);
	}

	/** The editor's asset tools; imports run to the end before the call returns. */
	class FHostAssetTools : public IAssetTools
	{
	public:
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

				// Held while the importers run, as the engine holds the tasks it works on.
				const TStrongObjectPtr<UAssetImportTask> Hold(Task);
				UE::Host::FImportBuilder Builder(*Task);
				if (const FImportScript* Script = FindScript(Task->Filename))
				{
					Record.bScripted = true;
					Script->Script(Builder);
				}
				else
				{
					ImportWithAssimp(Builder, Task->Filename);
				}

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
	FImportBuilder::FImportBuilder(UAssetImportTask& InTask)
		: Task(InTask)
		, BaseName(InTask.DestinationName.IsEmpty() ? ObjectTools::SanitizeObjectName(FPaths::GetBaseFilename(InTask.Filename)) : InTask.DestinationName)
	{
	}

	UObject* FImportBuilder::AddObject(const UClass* Class)
	{
		int32& NumOfClass = NumAddedByClass.FindOrAdd(Class->GetFName());
		++NumOfClass;
		const FString ObjectName = NumAdded == 0 ? BaseName : FString::Printf(TEXT("%s_%s_%d"), *BaseName, *Class->GetName(), NumOfClass);
		++NumAdded;

		FString Destination = Task.DestinationPath;
		while (Destination.EndsWith(TEXT("/")))
		{
			Destination.LeftChopInline(1);
		}
		const FString PackageName = Destination / ObjectName;

		UPackage* Package = CreatePackage(*PackageName);
		if (UObject* Existing = StaticFindObject(nullptr, Package, *ObjectName))
		{
			if (!Task.bReplaceExisting)
			{
				return nullptr;
			}
			Existing->ClearFlags(RF_Public | RF_Standalone);
			Existing->MarkAsGarbage();
		}

		UObject* Object = HostStaticConstructObject(Class, Package, FName(*ObjectName), RF_Public | RF_Standalone);
		Package->SetDirtyFlag(true);
		Task.HostAddObject(Object);
		Task.ImportedObjectPaths.Add(Object->GetPathName());
		return Object;
	}

	UStaticMesh* FImportBuilder::AddStaticMesh(int32 NumVertices, int32 NumTriangles, int32 NumMaterialSlots)
	{
		UStaticMesh* Mesh = static_cast<UStaticMesh*>(AddObject(UStaticMesh::StaticClass()));
		if (Mesh)
		{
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

	void ResetImports()
	{
		GetScripts().Empty();
		GetRecords().Empty();
	}
}
