#pragma once

// Stand-in only: controls the tests and velquorin-host use and the engine does not have.

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"

class UAnimSequence;
class UAssetImportTask;
class UClass;
class UMaterial;
class UObject;
class UPackage;
class USkeletalMesh;
class UStaticMesh;

namespace UE::Host
{
	/** Writes a package's assets to its file under the project's Content folder, as saving does. */
	bool SavePackageToDisk(UPackage* Package);

	/** How often ObjectTools::DeleteObjectsUnchecked was called. */
	int32 GetDeleteObjectsCallCount();

	/** Every live object, garbage included. */
	TArray<UObject*> GetAllObjects();

	/** The importer a 5.4 editor picks for a file by its extension. */
	enum class EImporter : uint8
	{
		/** No importer: AssetTools warns "Unknown extension" and imports nothing. */
		None,
		/** The legacy FBX factory (.fbx). */
		FbxFactory,
		/** Interchange (.obj, .gltf, .glb, and every format an enabled importer plug-in adds). */
		Interchange,
		/** The Alembic factory (.abc). */
		AlembicFactory,
	};

	/** The importer for this file in this session: the default editor's, or Interchange for an enabled extension. */
	EImporter FindImporter(const FString& Filename);

	/**
	 * Turns on an importer for files with this extension (no dot, any case), as a user enabling an importer
	 * plug-in does; it reads them as Interchange does. Lasts until the editor session ends.
	 */
	void EnableImporter(const FString& Extension);

	/**
	 * Makes the objects of one import: each object in a package of its own under the task's DestinationPath,
	 * public and standalone, its package marked as modified. An object the importer returns is added to the
	 * task's objects and paths; a side object (what the legacy FBX factory makes beside its meshes) only lies in
	 * the folder. AddObject names the first object DestinationName (or, when that is empty, the file's base name
	 * made valid as an object name) and each further one that name + "_" + its class name + "_" + its number
	 * among the objects of that class ("Preview_1234_StaticMesh_2").
	 *
	 * An asset of that name already in memory or on disk is, with replacing off: skipped by Interchange, with a
	 * message; reused by the factories, a mesh rebuilt in place and any other asset left as it is. With replacing
	 * on it is deleted and made again.
	 */
	class FImportBuilder
	{
	public:
		explicit FImportBuilder(UAssetImportTask& InTask, EImporter InImporter = EImporter::Interchange);

		const UAssetImportTask& GetTask() const
		{
			return Task;
		}

		EImporter GetImporter() const
		{
			return Importer;
		}

		/** The name of the import: DestinationName, or the file's base name, made valid as an object name. */
		const FString& GetBaseName() const
		{
			return BaseName;
		}

		/** An object of that class under the next generated name; null, with nothing added, when the asset is skipped. */
		UObject* AddObject(const UClass* Class);

		/** An object of that class and name in the destination folder, returned by the task or only made beside it. */
		UObject* AddNamedObject(const UClass* Class, const FString& ObjectName, bool bReturnedByTask = true);

		/** A static mesh with one built LOD and that many material slots (without materials), 100 units across. */
		UStaticMesh* AddStaticMesh(int32 NumVertices, int32 NumTriangles, int32 NumMaterialSlots = 1);

		/** A skeletal mesh with one built LOD and that many material slots (without materials), 100 units across. */
		USkeletalMesh* AddSkeletalMesh(uint32 NumVertices, int32 NumFaces, int32 NumMaterialSlots = 1);

		UAnimSequence* AddAnimation();

		UMaterial* AddMaterial();

		/** A null entry in the task's objects, as an importer that failed on one part leaves. */
		void AddNullEntry();

		/** What the import wrote to the log so far. */
		const TArray<FString>& GetMessages() const
		{
			return Messages;
		}

	private:
		UAssetImportTask& Task;
		EImporter Importer;
		FString BaseName;
		int32 NumAdded = 0;
		TMap<FName, int32> NumAddedByClass;
		TArray<FString> Messages;
	};

	/**
	 * From now on the import of this file (compared as a normalised path) makes what Script makes, instead of
	 * reading the file. Scripts last until the editor session ends.
	 */
	void ScriptImport(const FString& Filename, TFunction<void(FImportBuilder&)> Script);

	/** One import task as ImportAssetTasks received it, and what the import made of it. */
	struct FImportTaskRecord
	{
		FString Filename;
		FString DestinationPath;
		FString DestinationName;
		bool bReplaceExisting = false;
		bool bReplaceExistingSettings = false;
		bool bAutomated = false;
		bool bSave = false;
		bool bAsync = false;
		bool bHasFactory = false;
		bool bHasOptions = false;

		/** Whether a strong object pointer held the task while it was imported. */
		bool bHeldStrongly = false;

		/** Whether the task was an object of the transient package. */
		bool bInTransientPackage = false;

		/** Whether the file was answered by a script rather than read. */
		bool bScripted = false;

		/** The importer that took the file. */
		EImporter Importer = EImporter::None;

		/** Whether Options was FBX import settings that import animations. */
		bool bOptionsImportAnimations = false;

		/** What the import wrote to the log, in order. */
		TArray<FString> Messages;

		TArray<FString> ImportedObjectPaths;
	};

	/** Every import task of this session, in order. */
	const TArray<FImportTaskRecord>& GetImportTasks();

	/**
	 * Writes a model file in another format with the reader behind the importers (Assimp): the format follows
	 * the target's extension, and an .fbx is written as ASCII FBX. False when either step fails.
	 */
	bool ConvertModelFile(const FString& SourceFile, const FString& TargetFile);

	/** Forgets every import script, record and enabled importer; the editor session does this when it starts and ends. */
	void ResetImports();
}
