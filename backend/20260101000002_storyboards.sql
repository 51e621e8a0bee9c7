-- Storyboard images: one private bucket, one folder per user named by the
-- user's id, one object per shot inside it ("<user id>/<shot id>.jpg").

insert into storage.buckets (id, name, public)
values ('storyboards', 'storyboards', false)
on conflict (id) do nothing;

drop policy if exists "storyboards: read own folder" on storage.objects;
create policy "storyboards: read own folder" on storage.objects
    for select to authenticated
    using (bucket_id = 'storyboards' and (storage.foldername(name))[1] = (select auth.uid())::text);

drop policy if exists "storyboards: add to own folder" on storage.objects;
create policy "storyboards: add to own folder" on storage.objects
    for insert to authenticated
    with check (bucket_id = 'storyboards' and (storage.foldername(name))[1] = (select auth.uid())::text);

drop policy if exists "storyboards: replace in own folder" on storage.objects;
create policy "storyboards: replace in own folder" on storage.objects
    for update to authenticated
    using (bucket_id = 'storyboards' and (storage.foldername(name))[1] = (select auth.uid())::text)
    with check (bucket_id = 'storyboards' and (storage.foldername(name))[1] = (select auth.uid())::text);

drop policy if exists "storyboards: remove from own folder" on storage.objects;
create policy "storyboards: remove from own folder" on storage.objects
    for delete to authenticated
    using (bucket_id = 'storyboards' and (storage.foldername(name))[1] = (select auth.uid())::text);
